/*
 * Turns the city boost's settings into a saved speed boost and into figures for the buses.
 * GrantReward activates the boost and then lets the base model do the rest; the controller reads
 * TransportCount and GuestsPerTransport when it sends the buses. Whether the offer is active
 * follows from the time left in the boost handler, not from a flag kept here.
 */
#include "offers/cityboost/city_boost_model.h"

#include "city/guests/guest_generator.h"
#include "economy/balance/balance_data.h"
#include "economy/boosts/timed_boost_handler.h"
#include "foundation/util/saturate.h"

#include <algorithm>
#include <cmath>

namespace Fennowick
{

RemoteConfigObject<CityBoostSettings> RemoteSettings::CityBoost{"cityBoostSettings",
                                                                DefaultResource{"city-boost-settings"}};

CityBoostModel::CityBoostModel(AdPlacementsData& data, IAnalytics& analytics, IAdManager& adManager,
                               ICityBoostSettings& settings, ICoroutineRunner& runner,
                               ILocalTimedBoostHandler& roundTimeModifier, const IGuestRate& guestSpawnRate)
    : BaseAdPlacementModel(data, analytics, adManager, settings, runner), settings(settings),
      roundTimeModifier(roundTimeModifier), guestSpawnRate(guestSpawnRate)
{
}

TimeSpan CityBoostModel::DurationLeft() const
{
    return roundTimeModifier.MinimumDurationLeft();
}

int CityBoostModel::TransportCount() const
{
    const float interval = GuestTransportInterval();
    // Rounded up, so a part interval still gets its bus: 20 seconds at an interval of 6 make 4
    // buses. An interval of 0 would divide by zero and gives none.
    return interval > 0 ? SaturatingCast<int>(std::ceil(settings->SpawnDuration / interval)) : 0;
}

int CityBoostModel::GuestsPerTransport() const
{
    // Guests of a bus do not count towards the city's most, so a bus brings no more than a city may hold at once.
    const float perSecond = guestSpawnRate.GuestRatePerMinute() / 60;
    // One is taken off because the usual guests come anyway. At 120 guests a minute, an interval
    // of 5 and a multiplier of 3, a bus brings 2 * 5 * 2 = 20. A multiplier below 1 would give a
    // negative number, which the clamp turns into 0.
    return std::clamp(SaturatingCast<int>(std::ceil(perSecond * GuestTransportInterval() * (GuestMultiplier() - 1))), 0,
                      MapGuestSettingsData::MostGuests);
}

void CityBoostModel::GrantReward()
{
    // The boost goes in before the base step, so that whatever the base step sets off can already
    // read it.
    roundTimeModifier.ActivateLocalBoost(BOOST_ID, SpeedMultiplier(), TimeModifier());
    BaseAdPlacementModel::GrantReward();
}

Owned<CityBoostModel> CityBoostModelFactory::Create(AdPlacementsData& data, IAnalytics& analytics,
                                                    IAdManager& adManager, ICoroutineRunner& runner,
                                                    ILocalTimedBoostHandler& roundTimeModifier,
                                                    const IGuestRate& guestSpawnRate)
{
    return MakeOwned<CityBoostModel>(data, analytics, adManager, RemoteCityBoostSettings::Instance(), runner,
                                     roundTimeModifier, guestSpawnRate);
}

}
