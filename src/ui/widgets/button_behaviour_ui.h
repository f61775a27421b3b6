#pragma once

#include "engine/canvas/button.h"
#include "ui/widgets/button_click_feedback.h"

namespace Fennowick
{

/// The game's button. Panels listen to `OnDelayedClick`, so that the click is heard or seen before anything changes.
class ButtonBehaviourUI : public Button
{
public:
    Event<> OnDelayedClick;

    ButtonFeedbackOptions FeedbackOptions = ButtonFeedbackOptions::Sound;
    /// Whether its opacity groups are dimmed while it is not interactable.
    bool SetAlpha = false;

    static void Describe(auto& fields, auto& self)
    {
        Button::Describe(fields, self);
        fields("feedback", self.FeedbackOptions)("setAlpha", self.SetAlpha);
    }

    void SetInteractable(bool value) override;

protected:
    void WhenCreated() override;

private:
    Routine ClickAfterFeedback();
};

}
