#pragma once

#include "foundation/settings/remote_settings.h"

namespace Fennowick
{
struct IdleRewardSettings
{
    /// The share of its production that a city keeps up while the player is away.
    static constexpr float RewardRatio = 1;
    static constexpr float MinResumeTime = 10; // seconds

    /// An absence up to this many seconds is paid without a popup.
    float MinOfflineTime = 0;
    float MaxOfflineTime = 0; // seconds
    float AdMultiplier = 0;
    int HardPrice = 0;
    float HardMultiplier = 0;

    int CurrencyCost() const { return HardPrice; }
    float CurrencyMultiplier() const { return HardMultiplier; }

    bool operator==(const IdleRewardSettings&) const = default;

    /// The advertisement is always offered, so it must pay at least the plain collection. The purchase takes gems and
    /// multiplies what the city made while away; a price or a multiplier of 0 offers no purchase, as the popup shows.
    static void Require(Needs& needs, const IdleRewardSettings& self)
    {
        needs.Multiplier("adMultiplier", self.AdMultiplier).MultiplierOrOff("hardMultiplier", self.HardMultiplier);
        needs.Ordered("minOfflineTime", self.MinOfflineTime, "maxOfflineTime", self.MaxOfflineTime);
        needs.Seconds("minOfflineTime", self.MinOfflineTime).Seconds("maxOfflineTime", self.MaxOfflineTime);
    }

    static void Describe(auto& fields, auto& self)
    {
        fields("minOfflineTime", self.MinOfflineTime)("maxOfflineTime", self.MaxOfflineTime);
        fields("adMultiplier", self.AdMultiplier)("hardPrice", self.HardPrice)("hardMultiplier", self.HardMultiplier);
    }
};

/// How the player chose to collect offline earnings.
enum class IdleRewardSource
{
    None,
    Ad,
    HardCurrency,
};
DESCRIBE_ENUM(IdleRewardSource, None, Ad, HardCurrency)

namespace RemoteSettings
{
extern RemoteConfigObject<Fennowick::IdleRewardSettings> IdleReward;
}

using IIdleRewardSettings = SettingsSource<IdleRewardSettings>;
using RemoteIdleRewardSettings = RemoteAdapter<RemoteSettings::IdleReward>;
} // namespace Fennowick
