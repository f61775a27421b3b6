/*
 * Chooses which quests the city follows and which of them its screen shows. Settings flow through
 * the factory into the tracked list, one quest per category, and the visible list is drawn from
 * that. Only ids are saved; the quest objects are rebuilt whenever the settings change or a reward
 * is claimed. The tracked list must therefore be renewed before the visible one, which looks its
 * quests up there by id.
 */
#include "progression/quests/quest_manager_model.h"

#include "progression/quests/quest_progress_data.h"
#include "services/analytics/analytics_manager_interface.h"

#include <algorithm>

namespace Fennowick
{

QuestManagerModel::QuestManagerModel(MapId mapId, QuestProgressData& data, IQuestSettings& settings,
                                     IActiveQuestFactory& questFactory, IAnalyticsManager& analytics)
    : mapId(mapId), data(data), settings(settings), questFactory(questFactory), analytics(analytics)
{
    // The visible choice draws on the tracked list, so its subscription comes second.
    subscriptions += settings.OnUpdate.Subscribe([this] { EvaluateTrackedQuests(); });
    subscriptions += settings.OnUpdate.Subscribe([this] { EvaluateVisibleQuests(); });
}

void QuestManagerModel::Initialize()
{
    EvaluateTrackedQuests();
    if (data.VisibleQuestIds[mapId].empty())
        EvaluateVisibleQuests();
    else
        RestoreVisibleQuests();
}

bool QuestManagerModel::HasRemainingRequirements() const
{
    // False for an empty list, since all_of holds when there is nothing to test.
    return !std::ranges::all_of(trackedQuests, &IActiveQuestModel::IsRequirementComplete);
}

bool QuestManagerModel::AnyRewardAvailable() const
{
    return std::ranges::any_of(trackedQuests, &IActiveQuestModel::IsRewardAvailable);
}

bool QuestManagerModel::IsQuestComplete(int id) const
{
    return data.CompletedQuestIds.contains(id);
}

void QuestManagerModel::GrantReward(int id)
{
    const std::shared_ptr<IActiveQuestModel> quest = FindTracked(id);
    if (!quest)
        throw InvalidOperationError(fmt::format("Quest is not being tracked. Id: {}", id));
    if (!quest->IsRewardAvailable())
        throw InvalidOperationError(fmt::format("Quest reward is not available. Id: {}", id));

    // The claim is recorded before the payment, so a quest already claimed throws here and pays
    // nothing. The local shared pointer keeps the quest alive once it has left the tracked list.
    CompleteQuest(quest);
    quest->GrantReward();
    EvaluateTrackedQuests();
    EvaluateVisibleQuests();
    OnQuestRewarded.Raise(quest->Reward());
}

void QuestManagerModel::CompleteQuest(const std::shared_ptr<IActiveQuestModel>& quest)
{
    if (!data.CompletedQuestIds.insert(quest->Id()).second)
        throw InvalidOperationError(fmt::format("Quest already complete. Id: {}", quest->Id()));
    // Once erased, the quest is out of reach of DropTrackedQuests, so it is stopped here.
    std::erase(trackedQuests, quest);
    quest->StopTracking();
    analytics.QuestCompleted(std::to_string(quest->Id()));
}

void QuestManagerModel::EvaluateTrackedQuests()
{
    DropTrackedQuests();
    trackedQuests = NextOfEachCategory();
    // A quest whose goal is already reached says so while it starts, and by then the list must be whole.
    for (const auto& quest : QuestList(trackedQuests))
    {
        questEvents +=
            quest->OnQuestCompleted.Subscribe([this](IActiveQuestModel& done) { HandleQuestCompleted(done); });
        questEvents +=
            quest->OnQuestProgress.Subscribe([this](IActiveQuestModel& moved) { OnQuestProgress.Raise(moved.Id()); });
        quest->StartTracking();
    }
    OnTrackedQuestsUpdated.Raise();
}

QuestList QuestManagerModel::NextOfEachCategory() const
{
    QuestList next;
    const auto list = settings.Value();
    for (const QuestData& record : list->Quests)
    {
        // One faulty remote entry must not keep the city from opening.
        std::shared_ptr<IActiveQuestModel> quest;
        if (!Log::Guard([&] { quest = questFactory.Create(record); }))
            continue;
        // Claimed quests drop out before ids are compared. With ids 3, 1 and 2 in one category and
        // 1 claimed, 3 enters first and 2 then takes its place.
        if (IsQuestComplete(quest->Id()) || (quest->MapId() != mapId && quest->MapId() != MapId::Invalid))
            continue;

        const auto rival = std::ranges::find(next, quest->CategoryId(), &IActiveQuestModel::CategoryId);
        if (rival == next.end())
            next.push_back(quest);
        else if (quest->Id() < (*rival)->Id())
            *rival = quest;
    }
    return next;
}

void QuestManagerModel::DropTrackedQuests()
{
    // Subscriptions go first, so nothing a quest raises while stopping reaches this model.
    questEvents.Clear();
    for (const auto& quest : trackedQuests)
        quest->StopTracking();
    trackedQuests.clear();
}

void QuestManagerModel::EvaluateVisibleQuests()
{
    // This is a reference into the save, so the new choice is recorded as it is made. Of five
    // unlocked quests the first three are kept; with fewer, the list is shorter.
    std::vector<int>& ids = data.VisibleQuestIds[mapId];
    ids.clear();
    for (const auto& quest : UnlockedByProgress(trackedQuests))
        if (ids.size() < VISIBLE_QUEST_COUNT)
            ids.push_back(quest->Id());
    RestoreVisibleQuests();
}

void QuestManagerModel::RestoreVisibleQuests()
{
    visibleQuests.clear();
    for (const int id : data.VisibleQuestIds[mapId])
    {
        const auto quest = FindTracked(id);
        // A saved id may have been claimed or removed from the settings. Choosing afresh cannot
        // loop, because the new ids all come from the tracked list. The nested call raises the
        // update, so it goes out once.
        if (!quest)
            return EvaluateVisibleQuests();
        visibleQuests.push_back(quest);
    }
    OnVisibleQuestsUpdated.Raise();
}

void QuestManagerModel::HandleQuestCompleted(const IActiveQuestModel& quest)
{
    // Compared by object, not by id. A finished quest already on screen leaves the selection
    // alone, while one off screen prompts a new choice.
    if (std::ranges::none_of(visibleQuests, [&](const auto& visible) { return visible.get() == &quest; }))
        EvaluateVisibleQuests();
    OnQuestProgressCompleted.Raise(quest.Id());
}

std::shared_ptr<IActiveQuestModel> QuestManagerModel::FindTracked(int id) const
{
    const auto found = std::ranges::find(trackedQuests, id, &IActiveQuestModel::Id);
    return found == trackedQuests.end() ? nullptr : *found;
}

void QuestManagerModel::WhenDisposed()
{
    // Cut first, so a settings update cannot rebuild the lists. The saved ids stay for the next
    // visit.
    subscriptions.Clear();
    DropTrackedQuests();
    visibleQuests.clear();
    OnDisposed.Raise();
}

}
