#pragma once

#include "foundation/providers/time_provider.h"
#include "offers/badges/product_offer.h"
#include "offers/cyclic/cyclic_offer_model.h"
#include "offers/exchange/currency_exchange_settings.h"

namespace Fennowick
{

class IAnalytics;
class ICurrencyGenerationInfoProvider;
class IManagementCenterModel;
class IManagementCenterWrapper;
class ISoftCurrencyWalletProvider;
class ITutorialStepSkips;
class ITutorialStepStateProvider;

using ICurrencyExchangeOfferModel = IProductOffer;

/// Offers a trade to a player who has not been able to buy anything for a while. The badge stays until they answer.
class CurrencyExchangeOfferModel final : public BaseOfferModel
{
public:
    static constexpr const char* ITEM_ID = "SoftCurrencyOffer";
    /// Takes the place of the shop's lesson where that is skipped.
    static constexpr int ATTRACTIONS_TO_UNLOCK = 2;

    CurrencyExchangeOfferModel(ICurrencyExchangeOfferSettings& settings, ISoftCurrencyWalletProvider& wallets,
                               const ITimeProvider& clock, ICurrencyGenerationInfoProvider& city,
                               ITutorialStepStateProvider& tutorialState, ITutorialStepSkips& tutorialSettings,
                               IManagementCenterWrapper& managementCenterWrapper, IAnalytics& analytics,
                               ICoroutineRunner& runner);

    OfferBadgeId OfferId() const override { return OfferBadgeId::CurrencyExchange; }
    int Priority() const override { return 0; }
    bool AllActive() override { return active; }
    bool IsActive(const std::string&) override { return active; }

    /// The price and the payout, at the production of this moment.
    AbsoluteCurrency From() const;
    AbsoluteCurrency To() const;

    /// A refused price changes nothing.
    void AcceptOffer(const std::string& id) override;
    void DeclineOffer();
    void EvaluateBadgeState() override;

private:
    void InternalHandleShowPopup() override {}
    void InternalHandleShowBadge() override {}
    void WhenDisposed() override;

    bool IsIntroduced() const;
    void WatchActiveWallet();
    void WatchManagementCenter();
    void RestartSpendPause();
    void StartCooldown();
    Routine TimerRoutine();

    ICurrencyExchangeOfferSettings& settings;
    ISoftCurrencyWalletProvider& wallets;
    const ITimeProvider& clock;
    ICurrencyGenerationInfoProvider& city;
    ITutorialStepStateProvider& tutorialState;
    ITutorialStepSkips& tutorialSettings;
    IManagementCenterWrapper& managementCenterWrapper;
    IAnalytics& analytics;

    UniqueCoroutine timer;
    Handle<IManagementCenterModel> managementCenter;
    Subscriptions walletListeners, managementCenterListeners;
    CurrencyExchangeData activeTrade;
    float cooldownEndTime = 0;
    float spendCooldownEndTime = 0;
    bool active = false;
};

/// Offers the same trades at a fixed rhythm. Its cycle also runs while it has nothing to show.
class CurrencyExchangeCyclicOfferModel final : public BaseCyclicOfferModel
{
public:
    CurrencyExchangeCyclicOfferModel(ICurrencyExchangeOfferSettings& settings, ICurrencyGenerationInfoProvider& city,
                                     ITutorialStepStateProvider& tutorialState, ITutorialStepSkips& tutorialSettings,
                                     ICoroutineRunner& runner, IAnalytics& analytics);

    AbsoluteCurrency From() const;
    AbsoluteCurrency To() const;

    void DeclineOffer() override;

private:
    void TriggerOffer() override;
    /// A refused price declines the offer.
    void GrantReward() override;

    ICurrencyExchangeOfferSettings& settings;
    ICurrencyGenerationInfoProvider& city;
    ITutorialStepStateProvider& tutorialState;
    ITutorialStepSkips& tutorialSettings;
    IAnalytics& analytics;
    CurrencyExchangeData activeTrade;
};

}
