/*
 * Connects the quests screen to the quest model. A request from the model opens the screen, which
 * is set up on first need, and activates the tab's controller. That controller fills the rows and
 * then follows the model's events until the tab is left or the screen closes. Clicks on rows
 * travel the other way and reach the model as claims, while a reward event from the model starts
 * the feedback.
 */
#include "progression/quests/quest_ui_controller.h"

#include "progression/quests/quest_manager_model.h"
#include "progression/quests/quest_ui_element.h"
#include "ui/audio/sound_effects_model.h"
#include "ui/reveals/earn_item_feedback.h"

namespace Fennowick
{

namespace
{

std::string ProgressText(const IActiveQuestModel& quest)
{
    return quest.CurrentProgress().ToNiceString(true, "0") + "/" + quest.Goal().ToNiceString(true, "0");
}

}

QuestTabUIController::QuestTabUIController(QuestManagerModel& model, IEarnItemFeedback& itemFeedback)
    : model(model), itemFeedback(itemFeedback)
{
}

void QuestTabUIController::SetView(QuestTabUIView& tabView)
{
    view = tabView;
    subscriptions += view->OnQuestClick.Subscribe([this](int id) { HandleQuestClick(id); });
}

void QuestTabUIController::Enable()
{
    // The full refresh makes up for whatever changed while the tab was disabled and heard no
    // events.
    SyncView();
    modelEvents += model.OnVisibleQuestsUpdated.Subscribe([this] { SyncView(); });
    modelEvents += model.OnQuestProgress.Subscribe([this](int id) { HandleQuestProgress(id); });
    modelEvents +=
        model.OnQuestRewarded.Subscribe([this](const AbsoluteCurrency& reward) { HandleQuestRewarded(reward); });
    view->Open();
}

void QuestTabUIController::SyncView()
{
    // This has to come first: it decides which rows are shown and gives them their quests, which
    // ShowState reads from each row.
    view->Initialize(UnlockedByProgress(model.VisibleQuests()));
    view->SetMissingRequirementsActive(model.HasRemainingRequirements());
    for (const Handle<QuestUIElement>& row : view->QuestUIs())
        ShowState(*row);
}

void QuestTabUIController::ShowState(QuestUIElement& row) const
{
    const IActiveQuestModel& quest = row.Quest();
    if (model.IsQuestComplete(quest.Id()))
        row.SetCompletedState(ProgressText(quest), quest.Icon(), quest.BackgroundColor());
    else
        row.SetInProgressState(quest.ProgressRatio(), ProgressText(quest), quest.Reward().ToEmojiString(),
                               quest.IsRewardAvailable(), quest.Icon(), quest.BackgroundColor());
}

void QuestTabUIController::HandleQuestClick(int questId)
{
    // A click during the feedback for an earlier reward is dropped, not queued, so the player has
    // to click again.
    if (!itemFeedback.IsAnimating())
        model.GrantReward(questId);
}

void QuestTabUIController::HandleQuestProgress(int questId)
{
    // Below the goal, a new bar and text are enough. Once the reward is available, the whole look
    // is set again, because the button has to change too.
    for (const Handle<QuestUIElement>& row : view->QuestUIs())
    {
        const IActiveQuestModel& quest = row->Quest();
        if (quest.Id() != questId)
            continue;
        // The offers' badges stay in reach above the screen, so a goal can be reached while the player is looking.
        if (quest.IsRewardAvailable())
            ShowState(*row);
        else
            row->UpdateProgress(quest.ProgressRatio(), ProgressText(quest));
    }
}

void QuestTabUIController::HandleQuestRewarded(const AbsoluteCurrency& reward)
{
    itemFeedback.Show(CurrencyInfo::FromAbsoluteCurrency(reward));
}

QuestUIController::QuestUIController(QuestManagerModel& model, LazyView<QuestUIView>& view,
                                     ISoundEffectsModel& audioModel, IEarnItemFeedback& itemFeedback)
    : view(view), audioModel(audioModel), questsTab(Own<QuestTabUIController>(model, itemFeedback))
{
    // A view that exists already would make Enable skip the setup, so it has to happen here.
    if (view.IsValueCreated())
        SetupView();
    subscriptions += model.OnInteraction.Subscribe([this] { Enable(); });
}

void QuestUIController::SetupView()
{
    QuestUIView& screen = *view.Value();
    screen.Initialize();
    questsTab.SetView(*screen.QuestTabContents);
    subscriptions += screen.OnTabChanged.Subscribe([this](QuestTabId tab) { HandleTabChanged(tab); });
    subscriptions += screen.OnClose.Subscribe([this] { HandleViewClose(); });
}

void QuestUIController::Enable()
{
    OnOpen.Raise(*this);
    // The check has to precede any call of Value, which makes the view and would hide that it
    // still needs its setup.
    if (!view.IsValueCreated())
        SetupView();
    audioModel.PlayEntityUI();
    HandleTabChanged(QuestTabId::Quests);
}

void QuestUIController::Close()
{
    if (QuestUIView* screen = Existing(view))
        screen->Close();
}

void QuestUIController::HandleTabChanged(QuestTabId tab)
{
    // This is needed even when the tab stays the same: Enable adds subscriptions, so without
    // clearing them first each model event would be handled twice.
    if (activeController)
        activeController->Disable();
    if (tab == questsTab.Id())
        activeController = &questsTab;
    if (activeController)
        activeController->Enable();
    view.Value()->ResetScroll();
    view.Value()->Open(tab);
}

void QuestUIController::HandleViewClose()
{
    if (activeController)
        activeController->Disable();
    audioModel.PlayEntityUI();
}

}
