#pragma once

#include "economy/currency/currency.h"
#include "progression/quests/quest_tracker.h"

#include <memory>
#include <string>
#include <vector>

namespace Fennowick
{

/// One quest at work. It first waits for its requirement, then follows its tracker. Without a tracker it shows no
/// progress and never offers its reward.
class ActiveQuestModel final
{
public:
    Event<ActiveQuestModel&> OnQuestCompleted;
    Event<ActiveQuestModel&> OnQuestProgress;
    Event<ActiveQuestModel&> OnRequirementCompleted;
    Event<> OnRewardGranted;

    /// Throws for a record without a reward or a known requirement. It listens to nothing until `StartTracking`.
    ActiveQuestModel(const QuestData& data, IWalletsProvider& wallets, IQuestTrackerFactory& trackerFactory,
                     IRequirementTrackerFactory& requirementFactory);

    int Id() const { return data.Id; }
    QuestCategoryId CategoryId() const { return data.CategoryId; }
    /// `Invalid` for a quest that counts in every city.
    Fennowick::MapId MapId() const;

    std::string Title() const;
    std::string Description() const;
    Sprite Icon() const;
    Color BackgroundColor() const;
    AbsoluteCurrency Reward() const;

    Number CurrentProgress() const;
    Number Goal() const;
    /// Above 1 once the goal is passed; not a number, or infinite, for a goal of 0.
    float ProgressRatio() const;
    bool IsRequirementComplete() const { return requirementTracker->IsComplete(); }
    bool IsRewardAvailable() const;

    void StartTracking();
    void StopTracking();
    /// Only pays. Remembering that it was paid is up to the manager.
    void GrantReward();

private:
    void HandleRequirementCompleted();
    void StopRequirementTracking();
    void StartProgressTracking();

    IWalletsProvider& wallets;
    QuestData data;
    std::unique_ptr<IRequirementTracker> requirementTracker;
    std::unique_ptr<IQuestTracker> tracker;
    Subscription requirementMet, progressed, completed;
};

using IActiveQuestModel = ActiveQuestModel;

/// Shared, because the screen and a claim under way keep a quest after the manager has rebuilt its lists.
using QuestList = std::vector<std::shared_ptr<IActiveQuestModel>>;

/// The quests whose requirement is met, the furthest along first.
QuestList UnlockedByProgress(const QuestList& quests);

class IActiveQuestFactory
{
public:
    virtual ~IActiveQuestFactory() = default;

    virtual std::shared_ptr<IActiveQuestModel> Create(const QuestData& data) = 0;
};

}
