/*
 * Links an offer to its badge: the offer's events show and hide the badge, and a tap travels from
 * the button through the badge to the offer.
 */
#include "offers/badges/offer_badge.h"

namespace Fennowick
{

void BaseOfferBadge::WhenCreated()
{
    subscriptions += button->OnClick.Subscribe([this] { OnClick.Raise(); });
}

void BaseOfferBadgeUIController::Initialize()
{
    subscriptions += model.OnBadgeShow.Subscribe([this] { ShowBadge(); });
    subscriptions += model.OnBadgeHide.Subscribe([this] { HideBadge(); });
    // Comes last, because a show event raised in this call would otherwise find no subscriber.
    model.EvaluateBadgeState();
}

void BaseOfferBadgeUIController::ShowBadge()
{
    // Subscribing on every show would make one tap interact several times.
    if (!view.IsValueCreated())
    {
        subscriptions += view.Value()->OnClick.Subscribe([this] { model.Interact(); });
        OnBadgeViewInitialize();
    }
    view.Value()->Show();
    OnBadgeShow();
}

void BaseOfferBadgeUIController::HideBadge()
{
    if (BaseOfferBadge* badge = Existing(view))
        badge->Hide();
}

}
