#pragma once

#include "engine/canvas/text.h"
#include "platform/review/rate_box.h"
#include "ui/closeables/closeable_ui.h"
#include "ui/widgets/button_behaviour_ui.h"

namespace Fennowick
{

/// The game's look for the rate-the-app dialog. Only its two buttons close it.
class AskForReviewPopupUI : public Component, public Platform::IRateAlert
{
public:
    static void Describe(auto& fields, auto& self)
    {
        fields("title", self.title)("message", self.message)("rateButton", self.rateButton)("refuseButton",
                                                                                            self.refuseButton);
    }

    void Show(const Platform::RateTexts& texts, std::function<void(bool rates)> answer) override;

protected:
    void WhenCreated() override;

private:
    void Answer(bool rates);

    Handle<Text> title, message;
    Handle<ButtonBehaviourUI> rateButton, refuseButton;
    std::function<void(bool)> onAnswer;
};

/// Offers to write to the makers. It destroys itself when it closes.
class AskForFeedbackPopupUI : public OverlayedCloseableUI
{
public:
    static void Describe(auto& fields, auto& self)
    {
        OverlayedCloseableUI::Describe(fields, self);
        fields("positiveButton", self.positiveButton)("negativeButton", self.negativeButton);
    }

    bool EnableOverlayClose() const override { return false; }
    void OnClosed() override;
    /// `sendFeedback` writes to the makers when the player agrees.
    void Ask(std::function<void()> sendFeedback);

protected:
    void WhenCreated() override;

private:
    Handle<ButtonBehaviourUI> positiveButton, negativeButton;
    std::function<void()> sendFeedback;
};

}
