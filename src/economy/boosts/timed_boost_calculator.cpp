/*
 * Copies shared boost records into plain snapshots, for all boosts or grouped by city, and totals
 * those copies. A snapshot keeps its figures when the record is lengthened later, but its time
 * left still follows the clock.
 */
#include "economy/boosts/timed_boost_calculator.h"

#include "foundation/providers/date_time_provider.h"

#include <algorithm>

namespace Fennowick
{
TimeSpan TimedBoostDuration::TimeLeft() const
{
    return StartDate + Duration - DateTimeProvider::Instance().UtcNow();
}
} // namespace Fennowick

namespace Fennowick::TimedBoostCalculator
{
namespace
{
TimedBoostDuration Snapshot(const TimedBoostActivation& boost)
{
    return {boost.Multiplier, boost.DurationSpan(), boost.StartDate, boost.BoostType};
}
}

Snapshots CalculateAllBoosts(const BoostList& boosts)
{
    Snapshots snapshots;
    for (const SharedBoost& boost : boosts)
        snapshots.push_back(Snapshot(*boost));
    return snapshots;
}

float GetGlobalMultiplier(const Snapshots& boosts)
{
    if (boosts.empty())
        return BaseMultiplier;
    float sum = 0;
    for (const TimedBoostDuration& boost : boosts)
        sum += boost.Multiplier;
    // Multipliers add up and the base is not counted in: 2 and 3 give 5, and a single 2 gives 2.
    return sum;
}

SnapshotsByCity CalculateLocalBoosts(const BoostList& boosts)
{
    SnapshotsByCity cities;
    for (const SharedBoost& boost : boosts)
        if (boost->BoostType == TimedBoostType::Local)
            cities[boost->MapId].push_back(Snapshot(*boost));
    return cities;
}

TimeSpan GetCurrentLocalDuration(MapId map, const SnapshotsByCity& boosts)
{
    TimeSpan longest;
    // The check comes first because at() throws for a city without boosts.
    if (boosts.contains(map))
        for (const TimedBoostDuration& boost : boosts.at(map))
            longest = std::max(longest, boost.Duration);
    // This is a full length, not the time left.
    return longest;
}

float GetCurrentLocalMultiplier(MapId map, const SnapshotsByCity& boosts)
{
    return boosts.contains(map) ? GetGlobalMultiplier(boosts.at(map)) : BaseMultiplier;
}
}
