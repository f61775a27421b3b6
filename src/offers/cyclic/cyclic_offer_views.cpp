/*
 * Forwards the badge's clicks, and tells an accepted popup from a dismissed one when it closes.
 */
#include "offers/cyclic/cyclic_offer_views.h"

namespace Fennowick
{

REGISTER_COMPONENT(AdPlacementBadgeUIView);

void AdPlacementBadgeUIView::WhenCreated()
{
    subscriptions += button->OnClick.Subscribe([this] { OnClick.Raise(); });
}

void IBaseCyclicOfferPopupUIView::OnClosed()
{
    if (!accepted)
        OnOfferDismiss.Raise();
    OverlayedCloseableUI::OnClosed();
    accepted = false;
}

void IBaseCyclicOfferPopupUIView::AcceptOffer()
{
    // Set before the event, since a listener may close the popup at once, and OnClosed would then
    // report a dismissal.
    accepted = true;
    OnOfferAccept.Raise();
}

}
