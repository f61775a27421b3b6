#pragma once

#include "economy/boosts/timed_boost_data.h"

#include <map>

namespace Fennowick
{
/// What a boost record said at one moment.
struct TimedBoostDuration
{
    float Multiplier = 0;
    TimeSpan Duration;
    DateTime StartDate;
    TimedBoostType BoostType = TimedBoostType::Global;

    TimeSpan TimeLeft() const;
};

/// Totals over snapshots of boosts.
namespace TimedBoostCalculator
{
using Snapshots = std::vector<TimedBoostDuration>;
using SnapshotsByCity = std::map<MapId, Snapshots>;

constexpr float BaseMultiplier = 1;

Snapshots CalculateAllBoosts(const BoostList& boosts);
/// The sum of the multipliers, or the base multiplier when there are none.
float GetGlobalMultiplier(const Snapshots& boosts);

/// Only the boosts that belong to one whole city.
SnapshotsByCity CalculateLocalBoosts(const BoostList& boosts);
/// The longest duration among the city's boosts.
TimeSpan GetCurrentLocalDuration(MapId map, const SnapshotsByCity& boosts);
float GetCurrentLocalMultiplier(MapId map, const SnapshotsByCity& boosts);
} // namespace TimedBoostCalculator
} // namespace Fennowick
