/*
 * Runs the investor's visit: the entity view sails in towards the end of a cooldown, a click on it
 * asks the model for a prize, and the popup sells that prize for an advertisement or for hard
 * currency. The overrides call the base class first, except at disposal, and add the entity view's
 * animations and the second way to pay. Both ways reach the model through AcceptOffer with a type.
 */
#include "offers/investor/investor_rewards_controller.h"

#include "ui/audio/sound_effects_model.h"
#include "ui/particles/ui_particles.h"

namespace Fennowick
{

InvestorRewardsController::InvestorRewardsController(LazyView<InvestorRewardsPopupUIView> popupView,
                                                     LazyView<AdPlacementBadgeUIView> badgeView,
                                                     InvestorRewardsModel& model, ISoundEffectsModel& audioModel,
                                                     UIParticles& particles, InvestorRewardsView& entityView)
    : BaseAdPlacementsController(std::move(badgeView), popupView, model, audioModel), model(model),
      particles(particles), entityView(entityView), popupView(popupView),
      enterAnimationDuration(entityView.GetEnterAnimationLength()), viewAnimationRoutine(entityView)
{
    subscriptions += entityView.OnClick.Subscribe([this] { OnEntityViewClick(); });
}

void InvestorRewardsController::AddModelListeners()
{
    BaseAdPlacementsController::AddModelListeners();
    subscriptions += model.OnRewardGranted.Subscribe([this] { HandleEventAccepted(); });
    subscriptions +=
        model.OnCooldownStart.Subscribe([this](float cooldown) { viewAnimationRoutine.Start(SailIn(cooldown)); });
}

void InvestorRewardsController::AddPopupViewListeners()
{
    BaseAdPlacementsController::AddPopupViewListeners();
    InvestorRewardsPopupUIView& popup = *popupView.Value();
    popupListeners += popup.OnHardCurrencyOfferAccepted.Subscribe([this] { OnHardCurrencyOfferAccepted(); });
    popupListeners += popup.OnOfferAccept.Subscribe([this] { model.AcceptOffer(OfferAcceptType::Ad); });
}

void InvestorRewardsController::SetupPopup()
{
    BaseAdPlacementsController::SetupPopup();
    InvestorRewardsPopupUIView& popup = *popupView.Value();
    popup.SetupPrize(model.ActivePrize);
    // Both branches set the popup's state, so the choice made for an earlier visit does not
    // linger.
    if (model.HasFreeAds() || model.HardCurrencyPrice() <= 0)
        popup.DisableHardCurrencyPrice();
    else
        popup.EnableHardCurrencyPrice({Number(model.HardCurrencyPrice()), CurrencyType::Hard, MapId::Invalid});
}

void InvestorRewardsController::OnEventDismiss()
{
    BaseAdPlacementsController::OnEventDismiss();
    // The handle is tested because the view may be gone by the time the offer is dismissed.
    if (entityView)
        entityView->PlayExitAnimation();
}

void InvestorRewardsController::WhenDisposed()
{
    // Stopped first, so that a waiting SailIn does not resume while the controller is being taken
    // down.
    viewAnimationRoutine.Stop();
    BaseAdPlacementsController::WhenDisposed();
}

void InvestorRewardsController::OnEntityViewClick()
{
    // Without this test, a click on the view during the cooldown would draw a prize.
    if (model.Visible())
        model.Interact();
}

void InvestorRewardsController::OnHardCurrencyOfferAccepted()
{
    // Closing declines the offer, so a buyer also counts as having dismissed an advertisement.
    popupView.Value()->Close();
    // ActivePrize outlasts the close, since the model replaces it only in Interact, so the
    // purchase grants the prize that was shown.
    model.AcceptOffer(OfferAcceptType::HardCurrency);
}

void InvestorRewardsController::HandleEventAccepted()
{
    audioModel.PlayEarnSoftCurrency();
    particles->CreateAndPlay(UIParticles::FixedAmount);
}

// With a cooldown of 60 seconds and an animation of 4, the wait is 56, so the view arrives just as
// the cooldown ends.
Routine InvestorRewardsController::SailIn(float cooldown)
{
    co_yield WaitForSeconds(cooldown - enterAnimationDuration);
    entityView->PlayEnterAnimation();
}

}
