#pragma once

#include "economy/ids/map_id.h"
#include "economy/ids/workstation_id.h"

namespace Fennowick
{

/// Where a city's progress is reported: the analytics facade.
class ICityAnalytics
{
public:
    virtual ~ICityAnalytics() = default;

    virtual void StadiumBuilt(WorkstationId id, MapId prestigeId, int currentHardCurrency) = 0;
    virtual void PrestigeBuilt(MapId id, int currentHardCurrency) = 0;
    /// The counts are those of the milestones that the venue's upgrades have reached.
    virtual void ImprovedStadium(int count) = 0;
    virtual void QueueUpgraded(int count) = 0;
    virtual void SeatsUpgraded(int count) = 0;
};

} // namespace Fennowick
