#pragma once

#include "progression/achievements/achievement_settings.h"
#include "progression/achievements/achievement_trackers.h"

namespace Fennowick
{

/// One achievement that is still open: its record, joined to the tracker of its goal.
class ActiveAchievementModel final : public Disposable
{
public:
    Event<ActiveAchievementModel&> OnAchievementCompleted;

    ActiveAchievementModel(const AchievementData& data, const AchievementTrackerFactory& trackerFactory);

    int Id() const { return data.Id; }
    AchievementCategoryId CategoryId() const { return data.CategoryId; }
    const std::string& PlatformAchievementId() const { return data.GoogleId; }
    bool IsComplete() const { return tracker->IsComplete(); }

    /// One that is already met completes inside this call.
    void StartTracking();
    void StopTracking();

private:
    void WhenDisposed() override { StopTracking(); }

    AchievementData data;
    std::unique_ptr<IAchievementTracker> tracker;
    Subscription completed;
};

using IActiveAchievementModel = ActiveAchievementModel;

class ActiveAchievementFactory final
{
public:
    explicit ActiveAchievementFactory(IManagementCenterModel& managementCenter) : trackerFactory(managementCenter) {}

    /// Throws for an unknown category.
    Owned<IActiveAchievementModel> Create(const AchievementData& data) const;

private:
    AchievementTrackerFactory trackerFactory;
};

using IActiveAchievementFactory = ActiveAchievementFactory;

}
