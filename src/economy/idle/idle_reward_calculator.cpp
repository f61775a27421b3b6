/*
 * Prices an absence by flattening the boosts into one unbroken timeline and then walking it up to
 * the present. The idle seconds act as a budget that each interval draws from, so no second is
 * paid twice.
 */
#include "economy/idle/idle_reward_calculator.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace Fennowick
{
namespace
{
struct Interval
{
    DateTime Start;
    DateTime End;
    float Multiplier = 0;
};

/// The first start or end of a boost after this moment.
std::optional<DateTime> NextKeyTime(const BoostList& boosts, DateTime after)
{
    std::optional<DateTime> earliest;
    for (const SharedBoost& boost : boosts)
    {
        // A boost that is already over offers an end that is not later than `after`, which the
        // next test drops.
        const DateTime keyTime = boost->StartDate > after ? boost->StartDate : boost->EndDate();
        if (keyTime > after && (!earliest || keyTime < *earliest))
            earliest = keyTime;
    }
    return earliest;
}

std::vector<Interval> GetBoostIntervals(const BoostList& boosts)
{
    std::vector<Interval> timeline;
    if (boosts.empty())
        return timeline;

    const TimeSpan shortest = TimeSpan::FromSeconds(IdleRewardCalculator::MinIntervalDuration);
    // Time before the first listed boost is not covered, so the list has to begin with the
    // earliest start.
    DateTime cursor = boosts.front()->StartDate;
    while (const std::optional<DateTime> keyTime = NextKeyTime(boosts, cursor))
    {
        // A boundary 0.3 s after the cursor is moved to 1 s. A boost that ends at 0.3 s then fails
        // to cover the interval and adds nothing to it.
        Interval interval{cursor, std::max(*keyTime, cursor + shortest)};
        for (const SharedBoost& boost : boosts)
            if (boost->StartDate <= interval.Start && boost->EndDate() >= interval.End)
                interval.Multiplier += boost->Multiplier;
        timeline.push_back(interval);
        cursor = interval.End;
    }
    return timeline;
}
}

Number IdleRewardCalculator::GetIdleReward(Number rewardPerSecond, double idleTime, const BoostList& incomeBoosts,
                                           const IDateTimeProvider& clock)
{
    const DateTime now = clock.UtcNow();
    const DateTime idleStart = now - TimeSpan::FromSeconds(idleTime);
    const std::vector<Interval> timeline = GetBoostIntervals(incomeBoosts);

    // The binary search relies on ascending starts, which hold because each interval begins where
    // the one before ended.
    auto interval = std::ranges::lower_bound(timeline, idleStart, {}, &Interval::Start);
    if (interval != timeline.begin())
        --interval; // the last one that began before the player left

    Number total;
    double left = idleTime;
    for (; interval != timeline.end() && interval->Start <= now; ++interval)
    {
        // Cut at the present, as a boost may run on; the loop's condition keeps the length from
        // going negative.
        const double used = std::min(left, (std::min(now, interval->End) - interval->Start).TotalSeconds());
        left -= used;
        total = total + rewardPerSecond * double{interval->Multiplier} * used;
    }
    // For 100 s away, with a single boost of 2 that began and ended within them and lasted 30 s,
    // this gives 30 * 2 + 70 = 130 seconds' worth.
    return total + rewardPerSecond * left;
}

bool BoostTier::IsInInterval(double hours) const
{
    // Keeps an enormous absence inside a tier whose maximum is the largest int.
    hours = std::clamp<double>(hours, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // The minimum is excluded and the maximum included, so with tiers 0 to 2 and 2 to 8, exactly 2
    // hours falls in the first alone.
    return Hours.first < hours && hours <= Hours.second;
}
}
