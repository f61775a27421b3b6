/*
 * Draws one row of the quest list, which switches between an in-progress and a completed look.
 * Setup has to come before either look is set, as it hands the row its quest and writes the title
 * and description into both. A click passes from the button through the in-progress look to the
 * row, which adds the quest's id.
 */
#include "progression/quests/quest_ui_element.h"

#include "progression/quests/active_quest_model.h"
#include "ui/widgets/button_behaviour_ui.h"

#include <cmath>

namespace Fennowick
{

REGISTER_COMPONENT(QuestUIElement);
REGISTER_COMPONENT(QuestUIElementStateCompleted);
REGISTER_COMPONENT(QuestUIElementStateInProgress);

void QuestUIElementState::Initialize(const std::string& title, const std::string& description)
{
    titleText->SetText(title);
    descriptionText->SetText(description);
}

void QuestUIElementState::SetProgress(float ratio, const std::string& text)
{
    // A ratio of 0 divided by 0 is not a number, and it is shown as an empty bar.
    fillBarUI->UpdateSlider(std::isnan(ratio) ? 0 : ratio);
    fillBarUI->OverrideText(text);
}

void QuestUIElementState::SetIcon(Sprite sprite, Color backgroundColor)
{
    icon->SetSprite(sprite);
    // An image without a sprite would show as a plain square.
    icon->GetNode().SetActive(static_cast<bool>(sprite));
    iconBackground->SetTint(backgroundColor);
}

void QuestUIElementStateInProgress::WhenCreated()
{
    subscriptions += button->Button().OnDelayedClick.Subscribe([this] { OnClick.Raise(); });
}

void QuestUIElementStateInProgress::SetReward(const std::string& text, bool available)
{
    rewardText->SetText(text);
    SetInteractable(available);
    button->SetButtonColor(available ? ButtonColors::Green : ButtonColors::Gray);
}

void QuestUIElement::WhenCreated()
{
    auto& inProgress = Looks().GetState<QuestUIElementStateInProgress>();
    // The quest is read at the time of the click, so this one subscription stays right when Setup
    // gives the row another quest.
    subscriptions += inProgress.OnClick.Subscribe([this] { OnQuestClick.Raise(quest->Id()); });
}

ManualStateMachine<QuestUIElementState>& QuestUIElement::Looks()
{
    // Both WhenCreated and Setup come through here, so whichever runs first prepares the states.
    if (!stateMachine.Initialized())
        stateMachine.Setup(*this);
    return stateMachine;
}

void QuestUIElement::Setup(std::shared_ptr<ActiveQuestModel> shownQuest)
{
    quest = std::move(shownQuest);
    for (QuestUIElementState* look : Looks().States())
        look->Initialize(quest->Title(), quest->Description());
}

void QuestUIElement::SetInProgressState(float ratio, const std::string& progressText, const std::string& rewardText,
                                        bool rewardAvailable, Sprite icon, Color backgroundColor)
{
    auto& look = Looks().ChangeState<QuestUIElementStateInProgress>();
    look.SetReward(rewardText, rewardAvailable);
    look.SetProgress(ratio, progressText);
    look.SetIcon(icon, backgroundColor);
}

void QuestUIElement::SetCompletedState(const std::string& progressText, Sprite icon, Color backgroundColor)
{
    auto& look = Looks().ChangeState<QuestUIElementStateCompleted>();
    // The bar is full whatever the text says, even if the count has gone past the goal, as in 12
    // of 10.
    look.SetProgress(1, progressText);
    look.SetIcon(icon, backgroundColor);
}

void QuestUIElement::UpdateProgress(float ratio, const std::string& progressText)
{
    Looks().GetState<QuestUIElementStateInProgress>().SetProgress(ratio, progressText);
}

}
