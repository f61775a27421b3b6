/*
 * Declares the quest trackers and their base, which turns a whole number and a goal into progress,
 * completion and events. A subclass supplies the number, the event that announces a change and the
 * city, and sets the look in its constructor.
 */
#pragma once

#include "economy/ids/workstation_id.h"
#include "progression/quests/quest_tracker.h"

namespace Fennowick
{

class IAdPlacementModel;
class IManagementCenterModel;
class IMapAttractionModel;
class IMapEntranceModel;

namespace Quests::Trackers
{

/// A whole number that has to reach a goal, and the one event that tells of its changes.
class BaseQuestTracker : public IQuestTracker
{
public:
    Number CurrentProgress() const override { return Number(IntCurrentProgress()); }
    Number Goal() const override { return Number(intGoal); }
    // Going past the goal still counts, so 12 of 10 is complete, and a goal of 0 is met by a count
    // of 0.
    bool IsComplete() const override { return IntCurrentProgress() >= intGoal; }
    Sprite Icon() const override { return icon; }
    Color IconBackgroundColor() const override { return iconBackgroundColor; }

    void StartTracking() override;
    void StopTracking() override { RemoveListeners(); }
    void EvaluateProgress() override;

protected:
    // The goal is converted once, here, so the objective has to fit into an int.
    explicit BaseQuestTracker(const QuestData& data) : intGoal(static_cast<int>(data.ObjectiveValue)) {}

    virtual int IntCurrentProgress() const = 0;
    // Called from StartTracking and not from the constructor, where a virtual call would not reach
    // the subclass.
    virtual void AddListeners() = 0;
    // Replacing the subscription with an empty one ends it. Doing so again changes nothing, so
    // StopTracking may be repeated.
    void RemoveListeners() { listener = {}; }

    void ListenTo(auto& event)
    {
        // There is room for one subscription, so a second call replaces the first and a tracker
        // follows a single event. The lambda holds a bare pointer to the tracker; as a member, the
        // subscription goes when the tracker does.
        listener = event.Subscribe([this] { EvaluateProgress(); });
    }
    void LookLike(Fennowick::MapId city, WorkstationId building);

    Sprite icon;
    Color iconBackgroundColor;

private:
    int intGoal;
    Subscription listener;
};

/// Venues built in all cities together.
class ReachStadiumTracker final : public BaseQuestTracker
{
public:
    ReachStadiumTracker(const QuestData& data, IManagementCenterModel& managementCenter);

    Fennowick::MapId MapId() const override;

private:
    int IntCurrentProgress() const override;
    void AddListeners() override;

    Handle<IManagementCenterModel> managementCenter;
};

/// The level of one entrance's turnstiles.
class EntranceRoundTimeTracker final : public BaseQuestTracker
{
public:
    EntranceRoundTimeTracker(const QuestData& data, IMapEntranceModel& entrance);

    Fennowick::MapId MapId() const override;

private:
    int IntCurrentProgress() const override;
    void AddListeners() override;

    Handle<IMapEntranceModel> entrance;
};

/// The level of one venue's ticket price.
class IncomeLevelTracker final : public BaseQuestTracker
{
public:
    IncomeLevelTracker(const QuestData& data, IMapAttractionModel& venue);

    Fennowick::MapId MapId() const override;

private:
    int IntCurrentProgress() const override;
    void AddListeners() override;

    Handle<IMapAttractionModel> venue;
};

/// How often one offer has been accepted, in any city.
class AdUsesTracker final : public BaseQuestTracker
{
public:
    AdUsesTracker(const QuestData& data, IAdPlacementModel& placement);

    Fennowick::MapId MapId() const override { return Fennowick::MapId::Invalid; }

private:
    int IntCurrentProgress() const override;
    void AddListeners() override;

    Handle<IAdPlacementModel> placement;
};

}

}
