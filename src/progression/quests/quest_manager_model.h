#pragma once

#include "progression/quests/active_quest_model.h"
#include "progression/quests/quest_progress_data.h"

namespace Fennowick
{

class IAnalyticsManager;
struct QuestProgressData;

/// The quests of the open city. It tracks the next unclaimed quest of each category and shows three of those. The three
/// are saved, so the screen does not reshuffle at every upgrade or restart.
class QuestManagerModel final : public Disposable
{
public:
    static constexpr size_t VISIBLE_QUEST_COUNT = QuestProgressData::MostVisibleQuests;

    Event<> OnDisposed;
    Event<> OnInteraction;
    Event<> OnTrackedQuestsUpdated;
    Event<> OnVisibleQuestsUpdated;
    /// These two carry the quest's id, and can repeat for one quest.
    Event<int> OnQuestProgress;
    Event<int> OnQuestProgressCompleted;
    Event<const AbsoluteCurrency&> OnQuestRewarded;

    QuestManagerModel(MapId mapId, QuestProgressData& data, IQuestSettings& settings, IActiveQuestFactory& questFactory,
                      IAnalyticsManager& analytics);

    void Initialize();

    const QuestList& TrackedQuests() const { return trackedQuests; }
    const QuestList& VisibleQuests() const { return visibleQuests; }
    bool HasRemainingRequirements() const;
    /// Among all tracked quests, visible or not.
    bool AnyRewardAvailable() const;
    /// Whether its reward has been claimed.
    bool IsQuestComplete(int id) const;

    /// Pays, and brings up the category's next quest. Throws unless the quest is tracked and its goal reached.
    void GrantReward(int id);
    void Interact() { OnInteraction.Raise(); }

private:
    void WhenDisposed() override;

    void EvaluateTrackedQuests();
    QuestList NextOfEachCategory() const;
    void DropTrackedQuests();
    void EvaluateVisibleQuests();
    void RestoreVisibleQuests();
    void HandleQuestCompleted(const IActiveQuestModel& quest);
    void CompleteQuest(const std::shared_ptr<IActiveQuestModel>& quest);
    std::shared_ptr<IActiveQuestModel> FindTracked(int id) const;

    MapId mapId;
    QuestProgressData& data;
    IQuestSettings& settings;
    IActiveQuestFactory& questFactory;
    IAnalyticsManager& analytics;
    QuestList trackedQuests, visibleQuests;
    Subscriptions questEvents;
};

}
