/*
 * Puts the feedback between a tap and its effect. `OnClick` starts a routine that waits for the
 * feedback and then raises `OnDelayedClick`; on an inactive node the event is raised directly.
 */
#include "ui/widgets/button_behaviour_ui.h"

#include "engine/canvas/canvas_group.h"
#include "ui/widgets/interactable.h"

namespace Fennowick
{

REGISTER_COMPONENT(ButtonBehaviourUI);

void ButtonBehaviourUI::WhenCreated()
{
    Button::WhenCreated();
    subscriptions += OnClick.Subscribe([this] {
        // An earlier listener may have closed the panel, and an inactive node runs no routine.
        if (GetNode().IsActiveInHierarchy())
            StartCoroutine(ClickAfterFeedback());
        else
            OnDelayedClick.Raise();
    });
}

void ButtonBehaviourUI::SetInteractable(bool value)
{
    Button::SetInteractable(value);
    if (!SetAlpha)
        return;
    // Inactive children are included, so that a part shown later already has the right opacity.
    for (CanvasGroup* group : GetNode().GetComponentsInChildren<CanvasGroup>(Search::IncludeInactive))
        group->Alpha = value ? 1 : DisabledAlpha;
}

Routine ButtonBehaviourUI::ClickAfterFeedback()
{
    co_yield ButtonClickFeedback::PlayButtonClick(*this, FeedbackOptions);
    OnDelayedClick.Raise();
}

}
