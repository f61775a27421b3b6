/*
 * Connects the popup's buttons and switches the accept button between its free and its
 * advertisement state.
 */
#include "offers/placements/ad_placement_views.h"

#include "foundation/formatters/time_formatter.h"

#include <algorithm>

namespace Fennowick
{

void AdPlacementCyclicOfferPopupUIView::WhenCreated()
{
    IBaseCyclicOfferPopupUIView::WhenCreated();
    subscriptions += acceptButton->Button().OnDelayedClick.Subscribe([this] { HandleAcceptClick(); });
    if (secondaryButton)
        subscriptions += secondaryButton->OnDelayedClick.Subscribe([this] { OnSecondaryButtonClick(); });
}

void AdPlacementCyclicOfferPopupUIView::SetAsFreeReward()
{
    acceptButton->SetFreeState();
    // Automatic updates could otherwise overwrite the free state.
    acceptButton->SetAutoUpdate(false);
}

void AdPlacementCyclicOfferPopupUIView::SetAsDefaultReward()
{
    acceptButton->SetAutoUpdate(true);
    // Evaluated at once, so that an earlier free state does not linger until the next update.
    acceptButton->EvaluateState();
}

void AdPlacementCyclicOfferPopupUIView::HandleAcceptClick()
{
    // A click that the cooldown refuses is dropped, not saved up.
    if (clickCooldown.HandleClick())
        AcceptOffer();
}

void BoostTimerUIView::SetTimerText(TimeSpan timeLeft)
{
    timerText->SetText(TimeFormatter::Format(std::max(timeLeft, TimeSpan::Zero), TimeFormatterUnit::All));
}

}
