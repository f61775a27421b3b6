/*
 * Keeps three upgrade counters in the shared analytics record and reports a counter when it lands
 * on a milestone. Each public method raises its counter first and tests the new value, so the
 * first upgrade is reported as 1.
 */
#include "city/venues/map_attraction_model_analytics.h"

#include "city/map/city_analytics.h"
#include "city/map/game_context_data.h"
#include "foundation/util/saturate.h"

#include <span>

namespace Fennowick
{

namespace
{

struct Milestone
{
    int FirstCount;
    int Interval;
};

constexpr Milestone StadiumMilestones[] = {{1, 10}, {100, 10}, {500, 100}, {1000, 500}, {5000, 1000}, {10000, 5000}};
constexpr Milestone QueueAndCapacityMilestones[] = {{1, 1}, {10, 10}, {50, 50}, {100, 100}, {1000, 500}};

/// One more; a count read from the save may already stand at the limit.
int Counted(int& count)
{
    return count = SaturatingAdd(count, 1);
}

// The last row whose FirstCount has been reached sets the interval, so a table must be ascending
// and not empty. For the stadium, 150 uses {100, 10} and is reported, while 550 uses {500, 100}
// and is not.
bool IsMilestone(std::span<const Milestone> table, int count)
{
    Milestone current = table.front();
    for (const Milestone& milestone : table)
        if (milestone.FirstCount <= count)
            current = milestone;
    // The first test lets 1 through under {1, 10}, although it is no multiple of 10.
    return count == current.FirstCount || count % current.Interval == 0;
}

}

void MapAttractionModelAnalytics::ImprovedStadium()
{
    if (IsMilestone(StadiumMilestones, Counted(analyticsData.StadiumUpgradeCount)))
        analytics.ImprovedStadium(analyticsData.StadiumUpgradeCount);
}

void MapAttractionModelAnalytics::QueueUpgraded()
{
    if (IsMilestone(QueueAndCapacityMilestones, Counted(analyticsData.QueueUpgradeCount)))
        analytics.QueueUpgraded(analyticsData.QueueUpgradeCount);
}

void MapAttractionModelAnalytics::SeatsUpgraded()
{
    if (IsMilestone(QueueAndCapacityMilestones, Counted(analyticsData.CapacityUpgradeCount)))
        analytics.SeatsUpgraded(analyticsData.CapacityUpgradeCount);
}

}
