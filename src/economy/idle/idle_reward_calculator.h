#pragma once

#include "economy/boosts/timed_boost_data.h"
#include "foundation/number/number.h"
#include "foundation/providers/date_time_provider.h"

#include <utility>

namespace Fennowick
{
/// Weighs an absence by the income boosts. Their starts and ends cut time into
/// intervals, each worth the sum of the boosts that cover it, so a gap between
/// boosts is worth nothing. The absence is paid out of these intervals from the
/// earliest that reaches into it; what they leave over is paid at the plain
/// rate.
namespace IdleRewardCalculator
{
constexpr double MinIntervalDuration = 1; // seconds

Number GetIdleReward(Number rewardPerSecond, double idleTime, const BoostList& incomeBoosts,
                     const IDateTimeProvider& clock);
} // namespace IdleRewardCalculator

/// A multiplier for absences of a certain length.
struct BoostTier
{
    /// Minimum and maximum.
    std::pair<int, int> Hours;
    float Multiplier = 0;

    bool IsInInterval(double hours) const;
};
} // namespace Fennowick
