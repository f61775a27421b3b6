#pragma once

#include "progression/quests/quest_tracker.h"

namespace Fennowick
{

class IManagementCenterModel;

namespace Quests::Requirements
{

/// Something that the management centre counts, and that has to reach a goal.
class BaseRequirementTracker : public IRequirementTracker
{
public:
    BaseRequirementTracker(int goal, IManagementCenterModel& managementCenter);

    void StartTracking() override;
    void StopTracking() override { RemoveListeners(); }

protected:
    virtual void AddListeners() = 0;
    void RemoveListeners() { listener = {}; }

    void ListenTo(auto& event)
    {
        listener = event.Subscribe([this] { Evaluate(); });
    }

    int goal;
    Handle<IManagementCenterModel> managementCenter;

private:
    void Evaluate();

    Subscription listener;
};

/// The player has reached that many cities.
class CityBuiltRequirement final : public BaseRequirementTracker
{
public:
    using BaseRequirementTracker::BaseRequirementTracker;

    RequirementId Id() const override { return RequirementId::CityBuiltRequirement; }
    bool IsComplete() const override { return AvailableMapCount() >= goal; }

private:
    void AddListeners() override;
    int AvailableMapCount() const;
};

/// That many venues stand in all cities together.
class StadiumBuiltRequirement final : public BaseRequirementTracker
{
public:
    using BaseRequirementTracker::BaseRequirementTracker;

    RequirementId Id() const override { return RequirementId::StadiumBuiltRequirement; }
    bool IsComplete() const override;

private:
    void AddListeners() override;
};

}

}
