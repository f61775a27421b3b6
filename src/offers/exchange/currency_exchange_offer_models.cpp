/*
 * Decides when an exchange offer comes up, draws its trade and carries out the swap. The first
 * model waits for a lull: spending pushes one deadline ahead, an answer sets another, and a
 * one-second timer shows the badge once both have passed. The second draws a trade when its base
 * class's cycle triggers. The Variant setting lets one or the other start offers, never both. Both
 * keep the drawn trade in activeTrade, and From and To work out its amounts anew on each call.
 */
#include "offers/exchange/currency_exchange_offer_models.h"

#include "city/management/management_center.h"
#include "economy/ids/tutorial_step_skips.h"
#include "economy/ids/tutorial_step_state_provider.h"
#include "economy/production/currency_generation_info.h"
#include "economy/wallets/wallets_provider.h"
#include "foundation/collections/list_extensions.h"
#include "services/analytics/play_counters.h"

namespace Fennowick
{
namespace
{

constexpr TutorialStepId ShopLesson = TutorialStepId::ShopEpicUpgrade;

bool IsShopLessonSkipped(const ITutorialStepSkips& tutorialSettings)
{
    return tutorialSettings.IsStepSkipped(ShopLesson);
}

}

CurrencyExchangeOfferModel::CurrencyExchangeOfferModel(ICurrencyExchangeOfferSettings& settings,
                                                       ISoftCurrencyWalletProvider& wallets, const ITimeProvider& clock,
                                                       ICurrencyGenerationInfoProvider& city,
                                                       ITutorialStepStateProvider& tutorialState,
                                                       ITutorialStepSkips& tutorialSettings,
                                                       IManagementCenterWrapper& managementCenterWrapper,
                                                       IAnalytics& analytics, ICoroutineRunner& runner)
    : settings(settings), wallets(wallets), clock(clock), city(city), tutorialState(tutorialState),
      tutorialSettings(tutorialSettings), managementCenterWrapper(managementCenterWrapper), analytics(analytics),
      timer(runner)
{
    subscriptions += wallets.OnActiveSoftCurrencyWalletChange.Subscribe([this] { WatchActiveWallet(); });
    subscriptions += managementCenterWrapper.OnManagementCenterChange.Subscribe([this] { WatchManagementCenter(); });
    subscriptions += tutorialState.OnStepCompleted.Subscribe([this](TutorialStepId step) {
        if (step == ShopLesson)
            EvaluateBadgeState();
    });
    // The change events cover later wallets and centres; the present ones are hooked up here. The
    // first lull also starts now, as a deadline left at 0 would let an offer come up at once.
    WatchActiveWallet();
    WatchManagementCenter();
    RestartSpendPause();
    timer.Start(TimerRoutine());
}

AbsoluteCurrency CurrencyExchangeOfferModel::From() const
{
    return activeTrade.Price(city.CurrencyGenerationInfo());
}

AbsoluteCurrency CurrencyExchangeOfferModel::To() const
{
    return activeTrade.Payout(city.CurrencyGenerationInfo());
}

// The price is spent before the payout is earned, so a refused price leaves the offer active,
// starts no cooldown and pays nothing.
void CurrencyExchangeOfferModel::AcceptOffer(const std::string& id)
{
    if (!From().Spend())
        return;
    To().Earn(CurrencyEarnSource::CurrencyExchange);
    OnPurchaseComplete(id);
    StartCooldown();
}

void CurrencyExchangeOfferModel::DeclineOffer()
{
    analytics.OnSoftCurrencyOfferDismissed();
    // Clears active before HideOffer, so whoever reacts to the hiding already finds the offer
    // inactive.
    StartCooldown();
    HideOffer();
}

void CurrencyExchangeOfferModel::EvaluateBadgeState()
{
    const auto current = settings.Value();
    if (active || current->UseVariant() || current->ExchangeSettings.empty() || !IsIntroduced())
        return;
    // With MaxTimeWithoutSpend at 300 and the last spending at 1000, the deadline is 1300: a check
    // at 1299 returns, one at 1300 goes on. Spending does not withdraw an offer that is already
    // up.
    if (clock.Time() < cooldownEndTime || clock.Time() < spendCooldownEndTime)
        return;
    // The trade is stored before ShowBadge, because whoever reacts to the badge may ask for From
    // and To.
    activeTrade = IListExtensions::Random(current->ExchangeSettings);
    active = true;
    ShowBadge();
}

void CurrencyExchangeOfferModel::WhenDisposed()
{
    // The timer routine has no end of its own, and these two listener sets are kept apart from
    // subscriptions, so each is ended here.
    timer.Stop();
    walletListeners.Clear();
    managementCenterListeners.Clear();
}

// A skipped lesson gives no completion to wait for, so built attractions decide: 1 is too few, 2
// is enough. With no management centre known yet, the answer is no.
bool CurrencyExchangeOfferModel::IsIntroduced() const
{
    if (IsShopLessonSkipped(tutorialSettings))
        return managementCenter && managementCenter->TotalAttractionsBuilt() >= ATTRACTIONS_TO_UNLOCK;
    return tutorialState.IsStepComplete(ShopLesson);
}

// Drops the old wallet's listeners, so that only spending from the active one restarts the lull.
// The switch itself leaves the running deadline alone.
void CurrencyExchangeOfferModel::WatchActiveWallet()
{
    ISoftCurrencyWalletModel& wallet = wallets.GetActiveSoftCurrencyWallet();
    walletListeners.Clear();
    walletListeners += wallet.OnSpend.Subscribe([this] { RestartSpendPause(); });
    walletListeners += wallet.OnSpendSilent.Subscribe([this] { RestartSpendPause(); });
}

void CurrencyExchangeOfferModel::WatchManagementCenter()
{
    IManagementCenterModel* current = managementCenterWrapper.Current();
    if (!current)
        return;
    managementCenter = current;
    managementCenterListeners.Clear();
    managementCenterListeners += current->OnEntityBuilt.Subscribe([this] { EvaluateBadgeState(); });
}

void CurrencyExchangeOfferModel::RestartSpendPause()
{
    spendCooldownEndTime = clock.Time() + settings->MaxTimeWithoutSpend;
}

void CurrencyExchangeOfferModel::StartCooldown()
{
    cooldownEndTime = clock.Time() + settings->Cooldown;
    active = false;
}

Routine CurrencyExchangeOfferModel::TimerRoutine()
{
    for (;;)
    {
        EvaluateBadgeState();
        co_yield Yielder::WaitOneSecond;
    }
}

CurrencyExchangeCyclicOfferModel::CurrencyExchangeCyclicOfferModel(ICurrencyExchangeOfferSettings& settings,
                                                                   ICurrencyGenerationInfoProvider& city,
                                                                   ITutorialStepStateProvider& tutorialState,
                                                                   ITutorialStepSkips& tutorialSettings,
                                                                   ICoroutineRunner& runner, IAnalytics& analytics)
    : BaseCyclicOfferModel(ICyclicOfferSettings(settings), runner), settings(settings), city(city),
      tutorialState(tutorialState), tutorialSettings(tutorialSettings), analytics(analytics)
{
}

AbsoluteCurrency CurrencyExchangeCyclicOfferModel::From() const
{
    return activeTrade.Price(city.CurrencyGenerationInfo());
}

AbsoluteCurrency CurrencyExchangeCyclicOfferModel::To() const
{
    return activeTrade.Payout(city.CurrencyGenerationInfo());
}

void CurrencyExchangeCyclicOfferModel::DeclineOffer()
{
    BaseCyclicOfferModel::DeclineOffer();
    analytics.OnSoftCurrencyOfferDismissed();
}

// Returning before the base call means this turn of the cycle brings no offer. A skipped lesson is
// enough here, with no count of attractions.
void CurrencyExchangeCyclicOfferModel::TriggerOffer()
{
    const auto current = settings.Value();
    if (!current->UseVariant() || current->ExchangeSettings.empty())
        return;
    if (!IsShopLessonSkipped(tutorialSettings) && !tutorialState.IsStepComplete(ShopLesson))
        return;
    activeTrade = IListExtensions::Random(current->ExchangeSettings);
    BaseCyclicOfferModel::TriggerOffer();
}

void CurrencyExchangeCyclicOfferModel::GrantReward()
{
    // A refused price ends in DeclineOffer, so analytics also gets it as a dismissal.
    if (!From().Spend())
        return DeclineOffer();
    To().Earn(CurrencyEarnSource::CurrencyExchange);
    BaseCyclicOfferModel::GrantReward();
}

}
