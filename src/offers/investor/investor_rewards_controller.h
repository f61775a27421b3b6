/*
 * Declares the controller that ties the investor's model to its popup, badge and entity view
 * through overrides of the base controller's steps.
 */
#pragma once

#include "offers/investor/investor_rewards_model.h"
#include "offers/investor/investor_rewards_views.h"
#include "offers/placements/ad_placements_controller.h"

namespace Fennowick
{

class UIParticles;

/// Sails the boat in so that it docks as the offer becomes available, and sells the prize in its two ways.
class InvestorRewardsController final : public BaseAdPlacementsController
{
public:
    InvestorRewardsController(LazyView<InvestorRewardsPopupUIView> popupView,
                              LazyView<AdPlacementBadgeUIView> badgeView, InvestorRewardsModel& model,
                              ISoundEffectsModel& audioModel, UIParticles& particles, InvestorRewardsView& entityView);

private:
    void AddModelListeners() override;
    void AddPopupViewListeners() override;
    void SetupPopup() override;
    void OnEventDismiss() override;
    void WhenDisposed() override;

    void OnEntityViewClick();
    void OnHardCurrencyOfferAccepted();
    void HandleEventAccepted();
    Routine SailIn(float cooldown);

    InvestorRewardsModel& model;
    Handle<UIParticles> particles;
    Handle<InvestorRewardsView> entityView;
    // Kept with its full type, as the prize and price calls need it; the base gets its own copy.
    LazyView<InvestorRewardsPopupUIView> popupView;
    // Seconds, read once at construction; SailIn takes it off the cooldown.
    float enterAnimationDuration;
    // Runs on the entity view and holds SailIn through its wait.
    UniqueCoroutine viewAnimationRoutine;
};

}
