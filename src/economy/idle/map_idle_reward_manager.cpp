#include "economy/idle/map_idle_reward_manager.h"

#include "economy/boosts/timed_boost_provider.h"
#include "economy/idle/idle_reward_calculator.h"
#include "economy/production/currency_generation_info.h"
#include "engine/core/clock.h"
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
      production(production), usedAt(Engine::Time::RealTime())
{
}

double MapIdleRewardManager::IdleTime() const
{
    return std::max(0.0, std::min<double>(Unpaid(clock.UtcNow()), MaxOfflineTime()));
}

double MapIdleRewardManager::Unpaid(DateTime now) const
{
    // A clock set back shows time that was paid or played already: none of it is time away.
    return std::max(0.0, data.SecondsAway(now));
}

void MapIdleRewardManager::Use(DateTime now, double usedSeconds, bool played)
{
    usedAt = Engine::Time::RealTime();
    const double unpaid = Unpaid(now);
    if (now < data.LastActiveTime)
    {
        // Back in an earlier stretch: it becomes the one counted in, and the current one waits among the earlier.
        const auto earlier =
            std::ranges::find_if(data.EarlierUnpaid, [now](const auto& each) { return each.Holds(now); });
        if (!data.InUnpaid(now) && earlier != data.EarlierUnpaid.end())
        {
            const auto stretch = *earlier;
            data.EarlierUnpaid.erase(earlier);
            KeepEarlierUnpaid();
            data.UnpaidFrom = stretch.From;
            data.UnpaidTo = stretch.To;
        }
        // Coming into the stretch from outside it: nothing of it below now was paid, nor played but for what was
        // just used, and a clock that jumped ahead into it, or was put right into it, may still come back there.
        if (const DateTime below = now.AddSeconds(-std::max(0.0, usedSeconds));
            data.InUnpaid(now) && !data.CountsInUnpaid && below - data.UnpaidFrom > ClockLedger::Jump)
        {
            const DateTime to = data.UnpaidTo;
            data.UnpaidTo = below;
            KeepEarlierUnpaid();
            data.UnpaidFrom = now;
            data.UnpaidTo = to;
        }
        // Back in the stretch: what lies behind now is used, and time away counts from here. But for what a jump
        // ahead within it left unpaid, which a clock put right may come back to.
        if (data.InUnpaid(now))
        {
            const double jumped = unpaid - std::max(0.0, usedSeconds);
            if (jumped > ClockLedger::Jump.TotalSeconds())
            {
                const DateTime from = played ? data.UnpaidFrom.AddSeconds(usedSeconds) : data.UnpaidFrom;
                const DateTime to = data.UnpaidTo;
                data.UnpaidTo = from.AddSeconds(jumped);
                KeepEarlierUnpaid();
                data.UnpaidFrom = now;
                data.UnpaidTo = to;
            }
            data.UnpaidFrom = now;
            data.CountsInUnpaid = true;
        }
        return;
    }
    // Only the latest jump is kept: the clock may still be put right into it. A clock that comes back into the
    // stretch after it has left it comes back anew, and pays nothing for that.
    data.CountsInUnpaid = false;
    const double jumped = unpaid - std::max(0.0, usedSeconds);
    if (jumped > ClockLedger::Jump.TotalSeconds())
    {
        const DateTime from = played ? data.LastActiveTime.AddSeconds(usedSeconds) : data.LastActiveTime;
        KeepEarlierUnpaid();
        data.UnpaidFrom = from;
        data.UnpaidTo = from.AddSeconds(jumped);
    }
    data.LastActiveTime = now;
}

void MapIdleRewardManager::KeepEarlierUnpaid()
{
    // What is left of the current stretch, below the time already paid or played; the longest few of all.
    auto& earlier = data.EarlierUnpaid;
    if (data.UnpaidFrom < data.UnpaidTo && data.UnpaidFrom < data.LastActiveTime)
        earlier.push_back({data.UnpaidFrom, std::min(data.UnpaidTo, data.LastActiveTime)});
    data.UnpaidFrom = data.UnpaidTo = DateTime{};
    data.CountsInUnpaid = false;
    std::erase_if(earlier, [](const auto& each) { return !(each.From < each.To); });
    if (earlier.size() > IdleRewardData::MostEarlierUnpaid)
    {
        std::ranges::sort(earlier, std::ranges::greater{}, [](const auto& each) { return each.To - each.From; });
        earlier.resize(IdleRewardData::MostEarlierUnpaid);
    }
}

void MapIdleRewardManager::SetLastActiveTime(DateTime time)
{
    Use(time, Engine::Time::RealTime() - usedAt, true);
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
    SetIdleRewardClaimed(true);
}

Number MapIdleRewardManager::GetIdleProductionPerSecond(Number full) const
{
    return full * double{IdleRewardSettings::RewardRatio};
}

Number MapIdleRewardManager::GetIdleReward() const
{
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
    if (claimed)
        Use(clock.UtcNow(), IdleTime(), false);
}

void MapIdleRewardManager::WhenDisposed()
{
    if (data.IdleRewardClaimed)
        SetLastActiveTime(clock.UtcNow());
}
}
