/*
 * Works out what one city earned while the player was away and pays it into the soft wallet. The
 * seconds away come from the saved record, held by reference, and are capped before they meet the
 * production rate. Paying ends in a claim, which books that time as used in the same record, so
 * the reward has to be read before the claim: afterwards the time it was measured by is gone.
 */
#include "economy/idle/map_idle_reward_manager.h"

#include "economy/boosts/timed_boost_provider.h"
#include "economy/idle/idle_reward_calculator.h"
#include "economy/production/currency_generation_info.h"
#include "foundation/number/mathn.h"

#include <algorithm>
#include <fmt/core.h>

namespace Fennowick
{
RemoteConfigObject<Fennowick::IdleRewardSettings> RemoteSettings::IdleReward{"idleRewardSettings",
                                                                             DefaultResource{"idle-reward-settings"}};

MapIdleRewardManager::MapIdleRewardManager(MapId map, IdleRewardData& data, IIdleRewardSettings& settings,
                                           const IDateTimeProvider& clock, ISoftCurrencyWalletModel& wallet,
                                           ITimedBoostProvider& incomeBoosts, ICurrencyGenerationInfo& production)
    : map(map), data(data), settings(settings), clock(clock), wallet(wallet), incomeBoosts(incomeBoosts),
      production(production)
{
}

double MapIdleRewardManager::IdleTime() const
{
    // With a maximum of 7200, 10000 seconds away count as 7200, and a negative figure counts as 0.
    return std::max(0.0, std::min<double>(data.SecondsAway(clock), MaxOfflineTime()));
}

void MapIdleRewardManager::SetLastActiveTime(DateTime time)
{
    // `true` books the stretch as played, so it earns nothing as time away.
    data.Use(clock, time, true);
}

void MapIdleRewardManager::ApplyIdleReward(Number reward, IdleRewardSource source, bool silent)
{
    double factor = 1;
    if (source == IdleRewardSource::Ad)
        factor = settings->AdMultiplier;
    if (source == IdleRewardSource::HardCurrency)
        factor = settings->CurrencyMultiplier();

    if (silent)
        wallet.EarnSilent(reward * factor, CurrencyEarnSource::IdleReward);
    else
        wallet.Earn(reward * factor, CurrencyEarnSource::IdleReward);
    // Comes after the payment and closes the absence; without it the same seconds would be paid
    // again.
    SetIdleRewardClaimed(true);
}

Number MapIdleRewardManager::GetIdleProductionPerSecond(Number full) const
{
    return full * double{IdleRewardSettings::RewardRatio};
}

Number MapIdleRewardManager::GetIdleReward() const
{
    // The rate leaves boosts out because the active ones are handed to the calculator separately
    // below.
    const Number rate = GetIdleProductionPerSecond(production.GetTotalProductionPerSecondNoBoost());
    if (Mathn::IsApproximatelyZero(rate))
        return Number::Zero;

    const Number reward = IdleRewardCalculator::GetIdleReward(rate, IdleTime(), incomeBoosts.ActiveBoosts(), clock);
    if (Mathn::IsNegative(reward))
    {
        Log::Exception(Error(
            fmt::format("Negative IdleReward. RewardDecimal: {}RewardPowerValue: {}IdleTime: {} Boost: {} UtcNow: {} ",
                        reward.DecimalValue(), reward.PowerValue(), IdleTime(), incomeBoosts.GetTotalMultiplier(map),
                        clock.UtcNow().ToString())));
    }
    return Mathn::Abs(reward);
}

void MapIdleRewardManager::SetIdleRewardClaimed(bool claimed)
{
    data.IdleRewardClaimed = claimed;
    // `IdleTime()` is evaluated before `Use` changes the record, and its cap keeps seconds beyond
    // the maximum from being booked as paid. Withdrawing a claim leaves the times alone, so the
    // absence keeps growing.
    if (claimed)
        data.Use(clock, clock.UtcNow(), false, IdleTime());
}

void MapIdleRewardManager::WhenDisposed()
{
    // With a reward still uncollected the record stays untouched, so the absence goes on counting
    // after the city closes.
    if (data.IdleRewardClaimed)
        SetLastActiveTime(clock.UtcNow());
}
}
