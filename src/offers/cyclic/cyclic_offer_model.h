#pragma once

#include "foundation/timers/unique_coroutine.h"
#include "foundation/timers/yielder.h"
#include "offers/cyclic/cyclic_offer_settings.h"

namespace Fennowick
{

class ICyclicOfferModel : public Disposable
{
public:
    Event<> OnDisposed, OnOfferAvailable, OnInteract, OnOfferEnd;

    /// Begins the cycle with its starting cooldown.
    virtual void Initialize() = 0;
    /// The player looks at the offer. It then stays, without a timer, until it is accepted or declined.
    virtual void Interact() = 0;
    virtual void AcceptOffer() = 0;
    virtual void DeclineOffer() = 0;
};

/// An offer that comes and goes: a cooldown, a while on the HUD, and the next cooldown, whose length depends on how the
/// offer ended. Nothing of the cycle is saved.
class BaseCyclicOfferModel : public ICyclicOfferModel
{
public:
    /// After the offer has ended and the next cooldown has begun.
    Event<> OnRewardGranted;
    /// With its length in seconds.
    Event<float> OnCooldownStart;

    bool Visible() const { return visible; }

    void Initialize() override;
    void Interact() override;
    void AcceptOffer() override { GrantReward(); }
    void DeclineOffer() override { EndOffer(dismissCooldown); }

protected:
    BaseCyclicOfferModel(ICyclicOfferSettings settings, ICoroutineRunner& runner);

    /// A subclass pays its reward first.
    virtual void GrantReward();
    virtual void TriggerOffer();
    void WhenDisposed() override;

private:
    /// A wait that is running keeps its length.
    void RefreshSettings();
    void EndOffer(CachedWaitForSeconds wait);
    void StartCooldown(CachedWaitForSeconds wait);
    Routine TimerRoutine(CachedWaitForSeconds cooldown);

    ICyclicOfferSettings settings;
    UniqueCoroutine timer;
    CachedWaitForSeconds startingCooldown, autoDismiss, dismissCooldown, acceptCooldown;
    bool visible = false;
};

}
