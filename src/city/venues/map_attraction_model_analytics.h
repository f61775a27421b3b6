#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{

class ICityAnalytics;
struct GameContextAnalyticsData;

/// Counts a city's venue upgrades and reports the counts at milestones that grow further and further apart.
class MapAttractionModelAnalytics
{
public:
    MapAttractionModelAnalytics(GameContextAnalyticsData& analyticsData, ICityAnalytics& analytics)
        : analyticsData(analyticsData), analytics(analytics)
    {
    }

    void ImprovedStadium();
    void QueueUpgraded();
    void SeatsUpgraded();

private:
    GameContextAnalyticsData& analyticsData;
    ICityAnalytics& analytics;
};

}
