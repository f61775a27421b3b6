#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{

class IAnalyticsManager;
struct GameContextAnalyticsData;

/// Counts a city's venue upgrades and reports the counts at milestones that grow further and further apart.
class MapAttractionModelAnalytics
{
public:
    MapAttractionModelAnalytics(GameContextAnalyticsData& analyticsData, IAnalyticsManager& analytics)
        : analyticsData(analyticsData), analytics(analytics)
    {
    }

    void ImprovedStadium();
    void QueueUpgraded();
    void SeatsUpgraded();

private:
    GameContextAnalyticsData& analyticsData;
    IAnalyticsManager& analytics;
};

}
