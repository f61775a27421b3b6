/*
 * Declares the welcome-back popup and the factory that makes it. The popup reports which button
 * was pressed and pays nothing itself: its owner sets it up before each opening, hides the
 * hard-currency option where it is not on offer, and reacts to the choice events. Dispose destroys
 * the popup's node, so the popup must not be used after it.
 */
#pragma once

#include "economy/currency/currency_info.h"
#include "foundation/localization/localized_text.h"
#include "foundation/time/time_span.h"
#include "ui/closeables/closeable_ui.h"
#include "ui/lazy_view.h"
#include "ui/widgets/ad_button_ui.h"
#include "ui/widgets/button_behaviour_ui.h"
#include "ui/widgets/fill_bar_ui.h"

namespace Fennowick
{

/// What the city earned while the player was away, and the three ways to collect it. Once set up it refuses to close
/// until one of them has been tried.
class IdleRewardUIView : public OverlayedCloseableUI
{
public:
    // Raised once the popup can be closed again, so a listener may close it directly.
    Event<> OnAdButtonClick, OnHcButtonClick, OnCloseButtonClick;

    static void Describe(auto& fields, auto& self)
    {
        OverlayedCloseableUI::Describe(fields, self);
        fields("idleTimeText", self.idleTimeText)("rewardText", self.rewardText)("closeButton", self.closeButton);
        fields("adButton", self.adButton)("adRewardText", self.adRewardText);
        fields("hcOption", self.hcOption)("hcButton", self.hcButton);
        fields("hcButtonText", self.hcButtonText)("hcRewardText", self.hcRewardText);
        fields("fillBarUI", self.fillBarUI)("maxOfflineTimeText", self.maxOfflineTimeText);
    }

    // A click outside the popup must not stand in for one of the three choices.
    bool EnableOverlayClose() const override { return false; }

    // Belongs before every opening, as it also locks the popup again. The limit is in seconds,
    // since it is compared with the idle time's total seconds.
    void Setup(const CurrencyInfo& reward, TimeSpan idleTime, float adMultiplier, int hcPrice, float hcMultiplier,
               float maxOfflineTime);
    void SetHcButtonActive(bool active) { hcOption->SetActive(active); }
    void Dispose();

protected:
    void WhenCreated() override;

private:
    void Choose(const Event<>& choice);

    Handle<Text> idleTimeText, rewardText, adRewardText, hcButtonText, hcRewardText, maxOfflineTimeText;
    Handle<ButtonBehaviourUI> closeButton, hcButton;
    Handle<AdButtonUI> adButton;
    /// Holds the hard-currency button and its reward.
    Handle<Node> hcOption;
    Handle<ContinuousFillBarUI> fillBarUI;
    // These are localized patterns, filled in with a value at each Setup.
    LocalizedText awayText{"Main/idle_reward_away_description"};
    LocalizedText offlineText{"Main/generic_max_time"};
    LocalizedText hcPriceText{"Main/currency_hard_icon"};
    LocalizedText watchString{"Generic/generic_watch_multiplier"};
};

namespace IdleRewardUIViewFactory
{
IdleRewardUIView& Create(Node& container);
LazyView<IdleRewardUIView> CreateLazy(Node& container);
}

}
