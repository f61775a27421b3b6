#include "economy/idle/idle_reward_manager.h"

#include "economy/currency/currency.h"
#include "economy/ids/tutorial_step_state_provider.h"
#include "foundation/number/mathn.h"

namespace Fennowick
{
IdleRewardManager::IdleRewardManager(Fennowick::MapId map, IIdleRewardSettings& settings,
                                     const IDateTimeProvider& clock, IAdManager& ads,
                                     ICurrencyGenerationInfo& production, ITutorialStepStateProvider& tutorial,
                                     ILocalIdleRewardAnalytics& counters, IRemoteIdleRewardAnalytics& analytics,
                                     Owned<IMapIdleRewardManager> city, Event<bool>& onPause)
    : Settings(settings), MapId(map), clock(clock), ads(ads), production(production), tutorial(tutorial),
      counters(counters), analytics(analytics), city(std::move(city))
{
    subscriptions += onPause.Subscribe([this](bool paused) { HandlePause(paused); });
}

void IdleRewardManager::Show()
{
    if (ads.IsShowing()) // watching an advertisement is not time away
    {
        // A city that opens under an advertisement, after a reload while it played, looks once it has ended: the
        // time away is still owed, and what the player does from then on is not time away.
        if (!shown)
            advertisementEnd = ads.OnAvailabilityChanged.Subscribe([this](bool) {
                if (!ads.IsShowing())
                    Show();
            });
        return;
    }
    shown = true;
    advertisementEnd.Unsubscribe();
    ComputePending();
    // With nothing to pay (a city that produced nothing, or a clock set back), the time away is over all the same:
    // from here on the player is playing, and that must never count as time away at the next return.
    if (Mathn::IsApproximatelyZero(pending) || !tutorial.IsStepComplete(TutorialStepId::FinalExplanation))
        city->SetIdleRewardClaimed(true);
    else if (!city->HasIdleIntervalPassed())
        ApplyIdleReward(IdleRewardSource::None, true);
    else
        Offer();
}

void IdleRewardManager::ForceShow()
{
    ComputePending();
    Offer();
}

void IdleRewardManager::ApplyIdleReward(IdleRewardSource source, bool silent)
{
    switch (source)
    {
    case IdleRewardSource::None: Collect(source, silent); break;
    case IdleRewardSource::Ad:
        ads.ShowRewardedAd(AdType::Rewarded, "IdleReward", *this,
                           [this, silent] { Collect(IdleRewardSource::Ad, silent); });
        break;
    case IdleRewardSource::HardCurrency:
        if (Currency{Settings->CurrencyCost(), CurrencyType::Hard, Fennowick::MapId::Invalid}
                .AsAbsolute(production)
                .Spend())
            Collect(source, silent);
        break;
    }
}

void IdleRewardManager::WhenDisposed()
{
    city->Dispose();
    OnDisposed.Raise();
}

void IdleRewardManager::HandlePause(bool paused)
{
    if (!paused)
        Show();
    else if (city->IdleRewardClaimed())
        city->SetLastActiveTime(clock.UtcNow());
}

void IdleRewardManager::ComputePending()
{
    pending = GetReward();
    city->SetIdleRewardClaimed(false);
}

void IdleRewardManager::Offer()
{
    OnIdleRewardReady.Raise(pending, TimeSpan::FromSeconds(city->IdleTime()));
}

void IdleRewardManager::Collect(IdleRewardSource source, bool silent)
{
    city->ApplyIdleReward(std::exchange(pending, Number::Zero), source, silent);
    if (!silent || source != IdleRewardSource::None)
    {
        if (counters.IdleRewardInteractionCount() == 0)
            analytics.FirstIdleRewardCollected();
        counters.OnIdleRewardInteraction();
    }
    OnIdleRewardApplied.Raise(silent);
}
}
