/*
 * Walks the bonus levels up to the first one above the given level, or to the last.
 */
#include "economy/balance/level_bonus_interval.h"

#include "economy/balance/balance_data.h"

namespace Fennowick
{
LevelBonusInterval LevelBonusIntervalCalculator::GetLevelBonusInterval(
    std::span<const WorkstationLevelBonusData> levelBonuses, int level)
{
    LevelBonusInterval interval;
    for (const WorkstationLevelBonusData& bonus : levelBonuses)
    {
        // With bonuses at 10, 25 and 50, level 30 gives index 2, from 25 to 50, and so does level
        // 60.
        if (bonus.Level > level || &bonus == &levelBonuses.back())
        {
            interval.NextBonusLevel = bonus.Level;
            break;
        }
        ++interval.BonusIndex;
        interval.CurrentBonusLevel = bonus.Level;
    }
    return interval;
}
}
