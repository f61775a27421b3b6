/*
 * Turns the model's events into changes of the badge and popup, and the player's taps into calls
 * on the model. An available offer shows the badge, a tap on it reaches the model as Interact, and
 * the model's OnInteract opens the popup. Accepting and dismissing go to the model too, whose
 * OnOfferEnd then hides the badge and closes a popup that still shows the offer.
 */
#include "offers/cyclic/cyclic_offer_controller.h"

#include "offers/cyclic/cyclic_offer_model.h"
#include "ui/audio/sound_effects_model.h"

namespace Fennowick
{

void BaseCyclicOfferController::AddModelListeners()
{
    subscriptions += model.OnDisposed.Subscribe([this] { Dispose(); });
    subscriptions += model.OnOfferAvailable.Subscribe([this] { OnEventTrigger(); });
    subscriptions += model.OnOfferEnd.Subscribe([this] { OnEventDismiss(); });
    subscriptions += model.OnInteract.Subscribe([this] { EnablePopup(); });
}

void BaseCyclicOfferController::AddPopupViewListeners()
{
    IBaseCyclicOfferPopupUIView& popup = *popupView.Value();
    // A listener left from an earlier opening would accept or decline the offer twice.
    popupListeners.Clear();
    popupListeners += popup.OnOfferAccept.Subscribe([this] { model.AcceptOffer(); });
    popupListeners += popup.OnOfferDismiss.Subscribe([this] { model.DeclineOffer(); });
    popupListeners += popup.OnClose.Subscribe([this] { DisablePopup(); });
}

void BaseCyclicOfferController::OnEventTrigger()
{
    // Subscribes only when this call is about to make the badge. Later offers show the same badge,
    // and a second subscription would call Interact twice for one tap.
    if (!badgeView.IsValueCreated())
        subscriptions += badgeView.Value()->OnClick.Subscribe([this] { model.Interact(); });
    badgeView.Value()->Show();
}

void BaseCyclicOfferController::OnEventDismiss()
{
    if (AdPlacementBadgeUIView* badge = Existing(badgeView))
        badge->Hide();
    if (IBaseCyclicOfferPopupUIView* popup = Existing(popupView); popup && showsPopup)
        popup->Close();
}

void BaseCyclicOfferController::EnablePopup()
{
    SetupPopup();
    AddPopupViewListeners();
    showsPopup = true;
    popupView.Value()->Open();
    audioModel.PlayPopup();
}

void BaseCyclicOfferController::DisablePopup()
{
    showsPopup = false;
    popupListeners.Clear();
    audioModel.PlayPopup();
}

void BaseCyclicOfferController::WhenDisposed()
{
    // First, because a popup that is destroyed while open closes, and would decline the offer.
    popupListeners.Clear();
    if (IBaseCyclicOfferPopupUIView* popup = Existing(popupView))
        popup->Dispose();
    if (AdPlacementBadgeUIView* badge = Existing(badgeView))
        badge->Dispose();
}

}
