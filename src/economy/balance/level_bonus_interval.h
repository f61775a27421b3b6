#pragma once

#include <span>

namespace Fennowick
{
struct WorkstationLevelBonusData;

/// The stretch of income levels between two bonus levels.
struct LevelBonusInterval
{
    /// How many bonus levels lie behind.
    int BonusIndex = 0;
    int CurrentBonusLevel = 0;
    int NextBonusLevel = 0;

    bool operator==(const LevelBonusInterval&) const = default;
};

namespace LevelBonusIntervalCalculator
{
/// From the last bonus level on, the interval that ends there is still
/// reported, so that level opens no new one.
LevelBonusInterval GetLevelBonusInterval(std::span<const WorkstationLevelBonusData> levelBonuses, int level);
} // namespace LevelBonusIntervalCalculator
} // namespace Fennowick
