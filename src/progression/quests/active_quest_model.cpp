/*
 * Takes one quest through two stages, first watching its requirement and then its progress.
 * StartTracking goes straight to the second stage when the requirement is already met; otherwise
 * the requirement tracker's event leads there. Tracker events are passed on with the quest as
 * their argument. The progress tracker may be null: such a quest shows zero progress and goal, and
 * its reward does not become available.
 */
#include "progression/quests/active_quest_model.h"

#include "foundation/text/format.h"
#include "progression/quests/quest_icon_database.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Fennowick
{

ActiveQuestModel::ActiveQuestModel(const QuestData& data, IWalletsProvider& wallets,
                                   IQuestTrackerFactory& trackerFactory, IRequirementTrackerFactory& requirementFactory)
    : wallets(wallets), data(data)
{
    // Both are dereferenced later without a check, here and in Reward.
    if (!data.Requirement || !data.Reward)
        throw ArgumentError(fmt::format("Quest has no requirement or no reward. Id: {}", data.Id));
    requirementTracker = requirementFactory.Create(*data.Requirement);
    tracker = trackerFactory.Create(data);
}

MapId ActiveQuestModel::MapId() const
{
    return tracker ? tracker->MapId() : Fennowick::MapId::Invalid;
}

std::string ActiveQuestModel::Title() const
{
    return QuestCategoryIdExtensions::ToLocalizedString(CategoryId());
}

std::string ActiveQuestModel::Description() const
{
    return Format(QuestCategoryIdExtensions::ToDescriptionString(CategoryId()), static_cast<int>(Goal()));
}

Sprite ActiveQuestModel::Icon() const
{
    return tracker ? tracker->Icon() : Sprite();
}

Color ActiveQuestModel::BackgroundColor() const
{
    return tracker ? tracker->IconBackgroundColor() : QuestIconDatabase::Instance()->DefaultIconBackgroundColor;
}

AbsoluteCurrency ActiveQuestModel::Reward() const
{
    return {wallets, data.Reward->CurrencyAmount, data.Reward->CurrencyType, data.Reward->MapId};
}

Number ActiveQuestModel::CurrentProgress() const
{
    return tracker ? tracker->CurrentProgress() : Number::Zero;
}

Number ActiveQuestModel::Goal() const
{
    return tracker ? tracker->Goal() : Number::Zero;
}

float ActiveQuestModel::ProgressRatio() const
{
    // Without a tracker this is 0 / 0, which gives NaN. UnlockedByProgress allows for that.
    return static_cast<float>(CurrentProgress()) / static_cast<float>(Goal());
}

bool ActiveQuestModel::IsRewardAvailable() const
{
    return IsRequirementComplete() && tracker && tracker->IsComplete();
}

void ActiveQuestModel::StartTracking()
{
    if (IsRequirementComplete())
        return StartProgressTracking();
    requirementMet = requirementTracker->OnRequirementCompleted.Subscribe([this] { HandleRequirementCompleted(); });
    requirementTracker->StartTracking();
}

void ActiveQuestModel::HandleRequirementCompleted()
{
    // The requirement is let go before anyone is told, and progress starts last, so listeners hear
    // that the quest is unlocked before any progress or completion that the start brings.
    StopRequirementTracking();
    OnRequirementCompleted.Raise(*this);
    StartProgressTracking();
}

void ActiveQuestModel::StopRequirementTracking()
{
    requirementMet = {};
    requirementTracker->StopTracking();
}

void ActiveQuestModel::StartProgressTracking()
{
    if (!tracker)
        return;
    // Both subscriptions come before the start, so that events raised during it are passed on.
    completed = tracker->OnQuestCompleted.Subscribe([this] { OnQuestCompleted.Raise(*this); });
    progressed = tracker->OnQuestProgress.Subscribe([this] { OnQuestProgress.Raise(*this); });
    tracker->StartTracking();
}

void ActiveQuestModel::StopTracking()
{
    // Runs whichever stage the quest is in, so the requirement tracker must accept a stop without
    // a start, and a second stop.
    StopRequirementTracking();
    completed = {};
    progressed = {};
    if (tracker)
        tracker->StopTracking();
}

void ActiveQuestModel::GrantReward()
{
    if (!IsRewardAvailable())
        throw InvalidOperationError(fmt::format("Quest is not complete. Id: {}", Id()));
    Reward().Earn(CurrencyEarnSource::Quests);
    OnRewardGranted.Raise();
}

QuestList UnlockedByProgress(const QuestList& quests)
{
    QuestList unlocked;
    std::ranges::copy_if(quests, std::back_inserter(unlocked), &IActiveQuestModel::IsRequirementComplete);
    std::ranges::stable_sort(unlocked, {}, [](const std::shared_ptr<IActiveQuestModel>& quest) {
        const float ratio = quest->ProgressRatio();
        // Keys sort ascending, so the ratio is negated to put the quest nearest its goal first.
        // NaN would break the ordering, so it is replaced by 0 and flagged to go last: 0.2, NaN
        // and 0.9 come out as 0.9, 0.2, NaN. Equal ratios go by category, then keep their given
        // order.
        return std::tuple(std::isnan(ratio), std::isnan(ratio) ? 0 : -ratio, quest->CategoryId());
    });
    return unlocked;
}

}
