#pragma once

#include "engine/canvas/text.h"
#include "foundation/time/time_span.h"
#include "offers/cyclic/click_cooldown_controller.h"
#include "offers/cyclic/cyclic_offer_views.h"
#include "ui/widgets/ad_button_ui.h"

namespace Fennowick
{

/// The popup of an offer that is paid by an advertisement, with an optional second way to pay.
class AdPlacementCyclicOfferPopupUIView : public IBaseCyclicOfferPopupUIView
{
public:
    static void Describe(auto& fields, auto& self)
    {
        IBaseCyclicOfferPopupUIView::Describe(fields, self);
        fields("acceptButton", self.acceptButton)("secondaryButton", self.secondaryButton);
        fields("title", self.title)("description", self.description)("reward", self.reward);
    }

    void SetTitle(std::string text) { title->SetText(std::move(text)); }
    void SetDescription(std::string text) { description->SetText(std::move(text)); }
    void SetRewardText(std::string text) { reward->SetText(std::move(text)); }

    void SetAsFreeReward();
    /// The button follows the advertisements and the connection from now on.
    void SetAsDefaultReward();
    void SetAsUnavailable() { acceptButton->SetUnavailableState(); }
    void OverrideAdButtonFreeText(std::string text) { acceptButton->OverrideFreeText = std::move(text); }

    bool EnableClickCooldown() const { return clickCooldown.EnableClickCooldown; }
    void SetEnableClickCooldown(bool value) { clickCooldown.EnableClickCooldown = value; }

    void Dispose() override { GetNode().Destroy(); }

protected:
    void WhenCreated() override;
    virtual void OnSecondaryButtonClick() {}

    /// May be absent.
    Handle<ButtonBehaviourUI> secondaryButton;

private:
    void HandleAcceptClick();

    Handle<AdButtonUI> acceptButton;
    Handle<Text> title, description, reward;
    ClickCooldownController clickCooldown;
};

/// The countdown of a running boost, under the balances.
class BoostTimerUIView : public Component
{
public:
    static void Describe(auto& fields, auto& self) { fields("timerText", self.timerText); }

    void ShowTimer() { GetNode().SetActive(true); }
    void HideTimer() { GetNode().SetActive(false); }
    /// A boost that has run out and not been swept away yet reads as zero.
    void SetTimerText(TimeSpan timeLeft);
    void Dispose() { GetNode().Destroy(); }

private:
    Handle<Text> timerText;
};

}
