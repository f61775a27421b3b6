#pragma once

#include "economy/ids/map_id.h"
#include "engine/canvas/sprite.h"
#include "progression/quests/quest_settings.h"

#include <memory>

namespace Fennowick
{

/// Measures the progress of one quest. It keeps no count of its own, but reads the model that it watches.
class IQuestTracker
{
public:
    /// Raised by every evaluation that finds the goal reached, not only by the first.
    Event<> OnQuestCompleted;
    Event<> OnQuestProgress;

    virtual ~IQuestTracker() = default;

    /// `Invalid` for a quest that counts in every city.
    virtual Fennowick::MapId MapId() const = 0;
    virtual Number CurrentProgress() const = 0;
    virtual Number Goal() const = 0;
    virtual bool IsComplete() const = 0;
    virtual Sprite Icon() const = 0;
    virtual Color IconBackgroundColor() const = 0;

    /// Evaluates at once.
    virtual void StartTracking() = 0;
    virtual void StopTracking() = 0;
    virtual void EvaluateProgress() = 0;
};

/// Watches for the moment when a quest unlocks.
class IRequirementTracker
{
public:
    Event<> OnRequirementCompleted;

    virtual ~IRequirementTracker() = default;

    virtual RequirementId Id() const = 0;
    virtual bool IsComplete() const = 0;

    /// Evaluates at once.
    virtual void StartTracking() = 0;
    virtual void StopTracking() = 0;
};

class IQuestTrackerFactory
{
public:
    virtual ~IQuestTrackerFactory() = default;

    /// Null for an unknown category, and for a building of a city that has not been reached.
    virtual std::unique_ptr<IQuestTracker> Create(const QuestData& data) = 0;
};

class IRequirementTrackerFactory
{
public:
    virtual ~IRequirementTrackerFactory() = default;

    /// Throws for an unknown id.
    virtual std::unique_ptr<IRequirementTracker> Create(const RequirementData& data) = 0;
};

}
