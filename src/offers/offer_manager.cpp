/*
 * Builds the models of the daily rewards and of both exchange offers, then connects them to the
 * containers of the HUD. `CreateModels` has to run before `CreateControllers`, which dereferences
 * the models straight away. Views are passed on as lazy handles, so the controllers decide when
 * one is needed. Most controllers are handed to `Own`, while the models and one popup controller
 * sit in members that `WhenDisposed` empties.
 */
#include "offers/offer_manager.h"

#include "economy/production/currency_generation_info.h"
#include "economy/wallets/wallets_provider.h"
#include "offers/badges/offer_badge_manager.h"
#include "offers/daily/daily_reward_badges.h"
#include "offers/daily/daily_reward_model.h"
#include "offers/daily/daily_reward_popup.h"
#include "offers/exchange/currency_exchange_offer_controllers.h"
#include "offers/exchange/currency_exchange_offer_models.h"
#include "offers/offer_view_factory.h"
#include "services/analytics/analytics_manager.h"
#include "ui/hud/persistent_ui.h"
#include "ui/particles/ui_particles.h"

namespace Fennowick
{

void OfferManager::CreateModels(AdPlacementsData& adPlacementsData, DailyRewardData& dailyRewardData,
                                IAdManager& adManager, IAnalytics& analytics, ITutorialStepStateProvider& tutorialState,
                                ITutorialStepSkips& tutorialSettings, IManagementCenterWrapper& managementCenter,
                                IWalletsProvider& wallets, IGenericRewardFulfillment& rewards,
                                ITimedBoostProvider& incomeBoosts, ICurrencyGenerationInfoProvider& production,
                                ICoroutineRunner& runner)
{
    // Both exchange models get this same settings object, so a change to it concerns the two of
    // them.
    auto& exchangeSettings = RemoteSoftCurrencyOfferSettings::Instance();
    ICurrencyGenerationInfoProvider& city = production;
    SoftCurrency =
        MakeOwned<CurrencyExchangeOfferModel>(exchangeSettings, wallets, TimeProvider::Instance(), city, tutorialState,
                                              tutorialSettings, managementCenter, analytics, runner);
    SoftCurrencyVariant = MakeOwned<CurrencyExchangeCyclicOfferModel>(exchangeSettings, city, tutorialState,
                                                                      tutorialSettings, runner, analytics);
    // The daily rewards get `DateTimeProvider` where the exchange gets `TimeProvider`, so a change
    // in how time is supplied may have to cover both.
    DailyReward =
        MakeOwned<DailyRewardModel>(RemoteDailyRewardSettings::Instance(), dailyRewardData, adPlacementsData, adManager,
                                    DateTimeProvider::Instance(), runner, analytics, AnalyticsManager::Instance(),
                                    DailyRewardEntryModelFactory(rewards), incomeBoosts);
    // The list holds plain pointers, so both offers must exist by now and must not be replaced
    // while the badge manager uses them. The cyclic variant is left out: its badge goes into the
    // container of the advertisement placements.
    BadgeManager =
        MakeOwned<OfferBadgeManagerModel>(std::vector<IProductOffer*>{DailyReward.Get(), SoftCurrency.Get()});

    DailyReward->Initialize();
    SoftCurrencyVariant->Initialize();
}

void OfferManager::CreateControllers(PersistentUI& hud, ISoundEffectsModel& audioModel, UIParticlesManager& particles)
{
    using namespace OfferViewFactory;
    Node& badges = *hud.LowerBadgeContainer;
    Node& popups = *hud.PopupsContainer;
    UIParticles& coins = *particles.SoftCurrency;

    Own<DailyRewardBadgeUIController>(*DailyReward, DailyRewardBadgeUIViewFactory::CreateLazy(badges)).Initialize();
    Own<DailyRewardPopupUIController>(*DailyReward, LazyCreateDailyRewardPopup(popups), audioModel);
    Own<DailyRewardBoostBadgeUIController>(
        *DailyReward, DailyRewardBadgeUIViewFactory::CreateBoostBadgeLazy(*hud.UpperBadgeContainer))
        .Initialize();

    Own<CurrencyExchangeOfferBadgeUIController>(*SoftCurrency, LazyCreateCurrencyExchangeOfferBadge(badges))
        .Initialize();
    // Kept in a public member, where code outside this class can reach it, and not passed to `Own`
    // like the other controllers.
    SoftCurrencyOfferPopupUIController = MakeOwned<CurrencyExchangeOfferPopupUIController>(
        *SoftCurrency, LazyCreateCurrencyExchangeOfferPopup(popups), audioModel, coins);
    // The popup comes from the same factory function as the one above, so two controllers share a
    // single view and each must set it up for its own offer.
    Own<CurrencyExchangeCyclicOfferBadgeUIController>(
        LazyCreateCurrencyExchangeCyclicOfferBadge(*hud.AdPlacementsBadgeContainer),
        LazyCreateCurrencyExchangeOfferPopup(popups), *SoftCurrencyVariant, audioModel, coins)
        .Initialize();

    // The node that holds the lower badges must also carry an `OfferBadgeManagerView`.
    Own<BadgeManagerController>(*BadgeManager, badges.RequireComponent<OfferBadgeManagerView>());
}

void OfferManager::WhenDisposed()
{
    // The badge manager goes first because it was given plain pointers to two of the models below.
    // The popup controller likewise goes before `SoftCurrency`, on which it was built.
    BadgeManager.Reset();
    DailyReward.Reset();
    SoftCurrencyOfferPopupUIController.Reset();
    SoftCurrencyVariant.Reset();
    SoftCurrency.Reset();
}

}
