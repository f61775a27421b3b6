/*
 * Declares the investor's boat, the popup of its offer and the functions that create the popup and
 * the badge. The popup extends the advertisement popup with a second way to pay: a click on the
 * base's secondary button arrives in an overridden hook and leaves as an event.
 */
#pragma once

#include "engine/animation/animator.h"
#include "offers/placements/ad_placement_views.h"
#include "ui/lazy_view.h"
#include "ui/widgets/currency_button_ui.h"
#include "ui/world/world_clickable.h"

namespace Fennowick
{

struct InvestorRewardsPrize;

/// The investor's boat. This component stays at the mooring, and its target comes and goes.
class InvestorRewardsView : public WorldClickable
{
public:
    // The length is looked up by this clip name, whereas playback uses the two names below, so a
    // rename in the content may concern only one of them.
    static constexpr const char* ENTER_ANIMATION_CLIP = "vip_boat_master_enter";
    static constexpr const char* ENTER_ANIMATION = "Enter";
    static constexpr const char* EXIT_ANIMATION = "Exit";

    static void Describe(auto& fields, auto& self)
    {
        WorldClickable::Describe(fields, self);
        fields("animator", self.animator)("target", self.target);
    }

    /// In seconds.
    float GetEnterAnimationLength() const;
    void PlayEnterAnimation();
    void PlayExitAnimation();

protected:
    void WhenCreated() override;

private:
    Routine SailAway();

    Handle<Animator> animator;
    Handle<Node> target;
    // The departure in progress. Its last act hides the target, so it has to be stopped before the
    // boat enters again.
    RoutineHandle leaving;
};

class InvestorRewardsPopupUIView : public AdPlacementCyclicOfferPopupUIView
{
public:
    // Reports the click and nothing more: the view itself takes no payment.
    Event<> OnHardCurrencyOfferAccepted;

    static void Describe(auto& fields, auto& self)
    {
        AdPlacementCyclicOfferPopupUIView::Describe(fields, self);
        fields("currencyButton", self.currencyButton);
    }

    void SetupPrize(const InvestorRewardsPrize& prize);
    void EnableHardCurrencyPrice(const CurrencyInfo& price);
    void DisableHardCurrencyPrice() { currencyButton->GetNode().SetActive(false); }

protected:
    void WhenCreated() override;
    void OnSecondaryButtonClick() override { OnHardCurrencyOfferAccepted.Raise(); }

private:
    // Serves for the price and the visibility only. Clicks come through the base's
    // `secondaryButton`, a separate field that the content must fill as well.
    Handle<CurrencyButtonUI> currencyButton;
};

namespace InvestorRewardsViewFactory
{
inline constexpr const char* BADGE_PATH = "InvestorRewardsBadgeUIView";
inline constexpr const char* POPUP_PATH = "InvestorRewardsPopupUIView";

AdPlacementBadgeUIView& CreateBadge(Node& container);
InvestorRewardsPopupUIView& CreatePopup(Node& container);
LazyView<AdPlacementBadgeUIView> CreateBadgeLazy(Node& container);
LazyView<InvestorRewardsPopupUIView> CreatePopupLazy(Node& container);
}

}
