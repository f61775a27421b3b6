/*
 * Runs an offer's cycle as one coroutine: a cooldown, then the offer on show, then its dismissal
 * when autoDismiss runs out. Interact stops that coroutine, so the offer then waits for
 * AcceptOffer or DeclineOffer, and both begin the next cycle through EndOffer.
 */
#include "offers/cyclic/cyclic_offer_model.h"

namespace Fennowick
{

BaseCyclicOfferModel::BaseCyclicOfferModel(ICyclicOfferSettings settings, ICoroutineRunner& runner)
    : settings(std::move(settings)), timer(runner)
{
    subscriptions += this->settings.OnUpdate.Subscribe([this] { RefreshSettings(); });
}

void BaseCyclicOfferModel::Initialize()
{
    RefreshSettings();
    StartCooldown(startingCooldown);
}

void BaseCyclicOfferModel::Interact()
{
    OnInteract.Raise();
    timer.Stop();
}

void BaseCyclicOfferModel::GrantReward()
{
    EndOffer(acceptCooldown);
    OnRewardGranted.Raise();
}

void BaseCyclicOfferModel::TriggerOffer()
{
    visible = true;
    OnOfferAvailable.Raise();
}

void BaseCyclicOfferModel::WhenDisposed()
{
    timer.Stop();
    OnDisposed.Raise();
}

void BaseCyclicOfferModel::RefreshSettings()
{
    startingCooldown = CachedWaitForSeconds(settings->StartingCooldown);
    autoDismiss = CachedWaitForSeconds(settings->AutoDismiss);
    dismissCooldown = CachedWaitForSeconds(settings->DismissCooldown);
    acceptCooldown = CachedWaitForSeconds(settings->AcceptCooldown);
}

void BaseCyclicOfferModel::EndOffer(CachedWaitForSeconds wait)
{
    visible = false;
    OnOfferEnd.Raise();
    StartCooldown(std::move(wait));
}

void BaseCyclicOfferModel::StartCooldown(CachedWaitForSeconds wait)
{
    // An offer that ends on a disposed model must not set the timer going again.
    if (!IsDisposed())
        timer.Start(TimerRoutine(std::move(wait)));
}

Routine BaseCyclicOfferModel::TimerRoutine(CachedWaitForSeconds cooldown)
{
    OnCooldownStart.Raise(cooldown.Duration);
    co_yield cooldown.Waiter;
    TriggerOffer();
    // Read here and not when the cooldown began, so settings that arrive during the cooldown
    // already count.
    co_yield autoDismiss.Waiter;
    // With a starting cooldown of 60, an autoDismiss of 30 and a dismissCooldown of 120, an
    // untouched offer shows from 60 to 90 and again at 210.
    EndOffer(dismissCooldown);
}

}
