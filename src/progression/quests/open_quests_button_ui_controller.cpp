/*
 * Links the quests button to the quest model in both directions. A click is passed on as an
 * interaction, and each change of the tracked quests or completed goal re-evaluates the dot.
 */
#include "progression/quests/open_quests_button_ui_controller.h"

#include "economy/ids/tutorial_step_state_provider.h"
#include "progression/quests/quest_manager_model.h"
#include "ui/hud/hud_buttons.h"

namespace Fennowick
{

OpenQuestsButtonUIController::OpenQuestsButtonUIController(QuestManagerModel& model, OpenQuestsButton& view,
                                                           ITutorialStepStateProvider& tutorialStepState)
    : model(model), view(view), tutorialStepState(tutorialStepState)
{
    subscriptions += model.OnQuestProgressCompleted.Subscribe([this] { EvaluateNotification(); });
    subscriptions += model.OnTrackedQuestsUpdated.Subscribe([this] { EvaluateNotification(); });
    subscriptions += view.OnClick.Subscribe([&model] { model.Interact(); });
    // The events report later changes only, so a reward already waiting needs this first look.
    EvaluateNotification();
}

void OpenQuestsButtonUIController::EvaluateNotification()
{
    // A lesson under way counts as well as a finished one.
    const bool introduced = tutorialStepState.IsStepComplete(TutorialStepId::QuestsUnlock) ||
                            tutorialStepState.IsStepInProgress(TutorialStepId::QuestsUnlock);
    view->SetNotificationActive(introduced && model.AnyRewardAvailable());
}

}
