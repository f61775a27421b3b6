/*
 * Decides when an achievement's goal is reached by listening to the management centre or to its
 * venues. The factory picks a tracker by category, and the base class attaches the listeners and
 * then evaluates once. Each later event evaluates again, and completion is raised every time the
 * goal is found met until tracking stops.
 */
#include "progression/achievements/achievement_trackers.h"

#include "city/management/management_center.h"
#include "city/venues/attraction.h"
#include "progression/achievements/achievement_settings.h"

#include <algorithm>

namespace Fennowick
{

namespace Achievements::Trackers
{

BaseAchievementTracker::BaseAchievementTracker(IManagementCenterModel& managementCenter)
    : managementCenter(managementCenter)
{
}

void BaseAchievementTracker::StartTracking()
{
    AddListeners();
    // Listeners hear only later changes, so this catches a goal met before tracking began. Whoever
    // wants that event must subscribe before StartTracking.
    EvaluateProgress();
}

void BaseAchievementTracker::EvaluateProgress()
{
    if (IsComplete())
        OnAchievementCompleted.Raise();
}

BuildStadiumAchievementTracker::BuildStadiumAchievementTracker(int goal, IManagementCenterModel& managementCenter)
    : BaseAchievementTracker(managementCenter), goal(goal)
{
}

bool BuildStadiumAchievementTracker::IsComplete() const
{
    return managementCenter->TotalAttractionsBuilt() >= goal;
}

void BuildStadiumAchievementTracker::AddListeners()
{
    listeners += managementCenter->OnEntityBuilt.Subscribe([this] { EvaluateProgress(); });
}

UpgradeStadiumAchievementTracker::UpgradeStadiumAchievementTracker(int goal, IManagementCenterModel& managementCenter)
    : BaseAchievementTracker(managementCenter), goal(goal)
{
    // IsComplete compares only the stored level, which would still be 0 at the first evaluation
    // without this.
    ReadLevels();
}

void UpgradeStadiumAchievementTracker::ReadLevels()
{
    // The maximum starts from the stored level, so it can rise but not fall: levels 3, 7 and 5
    // give 7.
    for (const IMapAttractionModel* venue : managementCenter->UnlockableEntities())
        highestLevel = std::max(highestLevel, venue->IncomeLevel());
}

void UpgradeStadiumAchievementTracker::AddListeners()
{
    for (IMapAttractionModel* venue : managementCenter->UnlockableEntities())
    {
        listeners += venue->OnIncomeUpgrade.Subscribe([this] {
            // Read before evaluating, or the upgrade just made would not count.
            ReadLevels();
            EvaluateProgress();
        });
    }
}

BuildCityAchievementTracker::BuildCityAchievementTracker(MapId targetMap, IManagementCenterModel& managementCenter)
    : BaseAchievementTracker(managementCenter), targetMap(targetMap)
{
}

bool BuildCityAchievementTracker::IsComplete() const
{
    return managementCenter->IsAvailable(targetMap);
}

void BuildCityAchievementTracker::AddListeners()
{
    listeners += managementCenter->OnNewMapUnlock.Subscribe([this] { EvaluateProgress(); });
}

}

std::unique_ptr<IAchievementTracker> AchievementTrackerFactory::Create(const AchievementData& data) const
{
    using namespace Achievements::Trackers;

    // AchievementData::Require bounds the objective to the range of an int, and this conversion
    // relies on it.
    const int goal = static_cast<int>(data.ObjectiveValue);
    switch (data.CategoryId)
    {
    case AchievementCategoryId::BuildStadium:
        return std::make_unique<BuildStadiumAchievementTracker>(goal, managementCenter);
    case AchievementCategoryId::UpgradeStadium:
        return std::make_unique<UpgradeStadiumAchievementTracker>(goal, managementCenter);
    case AchievementCategoryId::BuildCity:
        // Objectives count cities from 1 and map ids from 0, so 3 becomes id 2. Zero and negative
        // objectives all become -1.
        return std::make_unique<BuildCityAchievementTracker>(static_cast<MapId>(std::max(goal, 0) - 1),
                                                             managementCenter);
    }
    throw ArgumentError(
        fmt::format("Invalid achievement category id. CategoryId: {}", static_cast<int>(data.CategoryId)));
}

}
