#pragma once

#include "progression/quests/active_quest_model.h"

// These build quests over the running session and its open city.
namespace Fennowick
{

/// Knows what each category measures. A building of another city is read from that city's model without a scene.
class QuestTrackerFactory final : public IQuestTrackerFactory
{
public:
    static QuestTrackerFactory& Instance();

    std::unique_ptr<IQuestTracker> Create(const QuestData& data) override;
};

class RequirementTrackerFactory final : public IRequirementTrackerFactory
{
public:
    static RequirementTrackerFactory& Instance();

    std::unique_ptr<IRequirementTracker> Create(const RequirementData& data) override;
};

class ActiveQuestFactory final : public IActiveQuestFactory
{
public:
    static ActiveQuestFactory& Instance();

    std::shared_ptr<IActiveQuestModel> Create(const QuestData& data) override;
};

}
