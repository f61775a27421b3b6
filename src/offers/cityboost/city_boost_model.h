#pragma once

#include "foundation/time/time_span.h"
#include "offers/placements/ad_placement_model.h"

#include <algorithm>

namespace Fennowick
{

class IGuestRate;
class ILocalTimedBoostHandler;

/// Durations and the interval are seconds.
struct CityBoostSettings : AdPlacementSettings
{
    float SpeedMultiplier = 0;
    float SpeedDuration = 0;
    /// The buses bring as many guests as a guest rate of this many times the usual would add.
    float SpawnMultiplier = 0;
    float SpawnDuration = 0;
    float TransportInterval = 0;

    bool operator==(const CityBoostSettings&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        AdPlacementSettings::Describe(fields, self);
        fields("speedMultiplier", self.SpeedMultiplier)("speedDuration", self.SpeedDuration);
        fields("spawnMultiplier", self.SpawnMultiplier)("spawnDuration", self.SpawnDuration);
        fields("transportInterval", self.TransportInterval);
    }

    /// The rounds are divided by the speed, and the buses bring the guests of the rate beyond 1; an interval of 0
    /// sends no buses.
    static void Require(Needs& needs, const CityBoostSettings& self)
    {
        AdPlacementSettings::Require(needs, self);
        needs.Multiplier("speedMultiplier", self.SpeedMultiplier).Multiplier("spawnMultiplier", self.SpawnMultiplier);
        needs.Seconds("speedDuration", self.SpeedDuration).Seconds("spawnDuration", self.SpawnDuration);
        needs.PeriodOrOff("transportInterval", self.TransportInterval);
    }
};

namespace RemoteSettings
{
extern RemoteConfigObject<CityBoostSettings> CityBoost;
}

using ICityBoostSettings = SettingsSource<CityBoostSettings>;
using RemoteCityBoostSettings = RemoteAdapter<RemoteSettings::CityBoost>;

/// The offer of faster rounds and busloads of guests for the open city. The speed is a saved boost; the buses are not.
class CityBoostModel final : public BaseAdPlacementModel
{
public:
    static constexpr const char* BOOST_ID = "CityBoost";

    CityBoostModel(AdPlacementsData& data, IAnalytics& analytics, IAdManager& adManager, ICityBoostSettings& settings,
                   ICoroutineRunner& runner, ILocalTimedBoostHandler& roundTimeModifier,
                   const IGuestRate& guestSpawnRate);

    AdSource Id() const override { return AdSource::CityBoost; }

    float SpeedMultiplier() const { return settings->SpeedMultiplier; }
    float GuestMultiplier() const { return settings->SpawnMultiplier; }
    float GuestTransportInterval() const { return settings->TransportInterval; }
    float TimeModifier() const { return settings->SpeedDuration; }
    float Duration() const { return std::max(settings->SpeedDuration, settings->SpawnDuration); }

    /// The shortest among all the round-time boosts of this city, whoever granted them.
    TimeSpan DurationLeft() const;
    bool IsActive() const { return DurationLeft() > TimeSpan::Zero; }

    /// None unless the interval is positive.
    int TransportCount() const;
    int GuestsPerTransport() const;

private:
    void GrantReward() override;

    ICityBoostSettings& settings;
    ILocalTimedBoostHandler& roundTimeModifier;
    const IGuestRate& guestSpawnRate;
};

namespace CityBoostModelFactory
{
Owned<CityBoostModel> Create(AdPlacementsData& data, IAnalytics& analytics, IAdManager& adManager,
                             ICoroutineRunner& runner, ILocalTimedBoostHandler& roundTimeModifier,
                             const IGuestRate& guestSpawnRate);
}

}
