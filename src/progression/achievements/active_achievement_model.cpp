/*
 * Joins an achievement's record to the tracker of its goal, and passes completion on with the
 * model itself, so that a listener knows which achievement was met.
 */
#include "progression/achievements/active_achievement_model.h"

namespace Fennowick
{

ActiveAchievementModel::ActiveAchievementModel(const AchievementData& data,
                                               const AchievementTrackerFactory& trackerFactory)
    : data(data), tracker(trackerFactory.Create(data))
{
}

void ActiveAchievementModel::StartTracking()
{
    // Subscribed first, because the tracker may raise completion inside its own StartTracking.
    completed = tracker->OnAchievementCompleted.Subscribe([this] { OnAchievementCompleted.Raise(*this); });
    tracker->StartTracking();
}

void ActiveAchievementModel::StopTracking()
{
    completed = {};
    tracker->StopTracking();
}

Owned<IActiveAchievementModel> ActiveAchievementFactory::Create(const AchievementData& data) const
{
    return MakeOwned<ActiveAchievementModel>(data, trackerFactory);
}

}
