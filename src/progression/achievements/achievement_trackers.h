#pragma once

#include "economy/ids/map_id.h"
#include "foundation/prelude.h"

#include <memory>

namespace Fennowick
{

class IManagementCenterModel;
struct AchievementData;

/// Watches the open city for the goal of one achievement.
class IAchievementTracker
{
public:
    /// Raised by every evaluation that finds the goal reached.
    Event<> OnAchievementCompleted;

    virtual ~IAchievementTracker() = default;

    virtual bool IsComplete() const = 0;
    /// Evaluates at once.
    virtual void StartTracking() = 0;
    virtual void StopTracking() = 0;
    virtual void EvaluateProgress() = 0;
};

namespace Achievements::Trackers
{

class BaseAchievementTracker : public IAchievementTracker
{
public:
    void StartTracking() override;
    void StopTracking() override { RemoveListeners(); }
    void EvaluateProgress() override;

protected:
    explicit BaseAchievementTracker(IManagementCenterModel& managementCenter);

    virtual void AddListeners() = 0;
    void RemoveListeners() { listeners.Clear(); }

    Handle<IManagementCenterModel> managementCenter;
    Subscriptions listeners;
};

/// That many venues stand in all cities together.
class BuildStadiumAchievementTracker final : public BaseAchievementTracker
{
public:
    BuildStadiumAchievementTracker(int goal, IManagementCenterModel& managementCenter);

    bool IsComplete() const override;

private:
    void AddListeners() override;

    int goal;
};

/// A venue of the open city has that income level.
class UpgradeStadiumAchievementTracker final : public BaseAchievementTracker
{
public:
    UpgradeStadiumAchievementTracker(int goal, IManagementCenterModel& managementCenter);

    bool IsComplete() const override { return highestLevel >= goal; }

private:
    void AddListeners() override;
    void ReadLevels();

    int goal;
    int highestLevel = 0;
};

/// That city has been bought.
class BuildCityAchievementTracker final : public BaseAchievementTracker
{
public:
    BuildCityAchievementTracker(MapId targetMap, IManagementCenterModel& managementCenter);

    bool IsComplete() const override;

private:
    void AddListeners() override;

    MapId targetMap;
};

}

/// Builds trackers over one city's management centre.
class AchievementTrackerFactory final
{
public:
    explicit AchievementTrackerFactory(IManagementCenterModel& managementCenter) : managementCenter(managementCenter) {}

    /// Throws for an unknown category.
    std::unique_ptr<IAchievementTracker> Create(const AchievementData& data) const;

private:
    IManagementCenterModel& managementCenter;
};

}
