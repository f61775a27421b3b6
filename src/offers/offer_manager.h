/*
 * Declares the owner of the session's offers, which is filled in two steps: first the models, then
 * the controllers that show them. Forward declarations keep the headers of the single offers out
 * of every file that includes this one.
 */
#pragma once

#include "foundation/ads/ad_manager_interface.h"
#include "foundation/prelude.h"

namespace Fennowick
{

class CurrencyExchangeCyclicOfferModel;
class CurrencyExchangeOfferModel;
class CurrencyExchangeOfferPopupUIController;
class DailyRewardModel;
class IAnalytics;
class ICurrencyGenerationInfoProvider;
class IGenericRewardFulfillment;
class IManagementCenterWrapper;
class ISoundEffectsModel;
class ITimedBoostProvider;
class ITutorialStepSkips;
class ITutorialStepStateProvider;
class IWalletsProvider;
class OfferBadgeManagerModel;
class PersistentUI;
class UIParticlesManager;
struct AdPlacementsData;
struct DailyRewardData;

/// Builds and owns the offers that last as long as the loaded save: the daily rewards and both variants of the
/// exchange, with their badges. Only this class assigns its members.
class OfferManager final : public Disposable
{
public:
    // This and the three models below are empty until `CreateModels` has run, and again after
    // disposal.
    Owned<DailyRewardModel> DailyReward;
    Owned<CurrencyExchangeOfferModel> SoftCurrency;
    Owned<CurrencyExchangeCyclicOfferModel> SoftCurrencyVariant;
    Owned<OfferBadgeManagerModel> BadgeManager;
    // Filled by `CreateControllers`, so for a while the offers exist and this is still empty.
    Owned<CurrencyExchangeOfferPopupUIController> SoftCurrencyOfferPopupUIController;

    // Meant to run once: a second call would replace the models on which existing controllers were
    // built.
    void CreateModels(AdPlacementsData& adPlacementsData, DailyRewardData& dailyRewardData, IAdManager& adManager,
                      IAnalytics& analytics, ITutorialStepStateProvider& tutorialState,
                      ITutorialStepSkips& tutorialSettings, IManagementCenterWrapper& managementCenter,
                      IWalletsProvider& wallets, IGenericRewardFulfillment& rewards, ITimedBoostProvider& incomeBoosts,
                      ICurrencyGenerationInfoProvider& production, ICoroutineRunner& runner);
    void CreateControllers(PersistentUI& hud, ISoundEffectsModel& audioModel, UIParticlesManager& particles);

private:
    void WhenDisposed() override;
};

}
