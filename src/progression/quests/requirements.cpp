/*
 * Decides when a quest unlocks by comparing a count from the management centre with a goal, once
 * at the start and again at each event listened to.
 */
#include "progression/quests/requirements.h"

#include "city/management/management_center.h"

#include <algorithm>

namespace Fennowick::Quests::Requirements
{

BaseRequirementTracker::BaseRequirementTracker(int goal, IManagementCenterModel& managementCenter)
    : goal(goal), managementCenter(managementCenter)
{
}

void BaseRequirementTracker::StartTracking()
{
    AddListeners();
    // A goal that is already met is reported inside this call, so listeners have to subscribe
    // before StartTracking.
    Evaluate();
}

void BaseRequirementTracker::Evaluate()
{
    if (IsComplete())
        OnRequirementCompleted.Raise();
}

void CityBuiltRequirement::AddListeners()
{
    ListenTo(managementCenter->OnNewMapUnlock);
}

int CityBuiltRequirement::AvailableMapCount() const
{
    const MapId highest = managementCenter->HighestAvailableMap();
    // Counts the entries and does not use the id as a number, so gaps do no harm: with ids 1, 2
    // and 4 and a highest of 4, the result is 3.
    return static_cast<int>(
        std::ranges::count_if(managementCenter->Maps(), [highest](const auto& map) { return map.first <= highest; }));
}

bool StadiumBuiltRequirement::IsComplete() const
{
    return managementCenter->TotalAttractionsBuilt() >= goal;
}

void StadiumBuiltRequirement::AddListeners()
{
    ListenTo(managementCenter->OnEntityBuilt);
}

}
