/*
 * Assembles the advertisement placements of one city. The constructor creates a model for each,
 * enters it in the lookup table under its id and connects it to a controller and lazy views. The
 * idle reward gets only a controller, so it cannot be looked up as a placement. `Initialize` is a
 * separate, later step that starts the investor and the city boost, by which time their
 * controllers are already initialised. The table merely points at the models, which belong to the
 * members.
 */
#include "offers/placements/ad_placements_manager.h"

#include "city/guests/guest_generator_model.h"
#include "city/map/map_data.h"
#include "city/map/map_model.h"
#include "cityview/scene/map_view.h"
#include "economy/boosts/timed_boost_handler.h"
#include "offers/campaign/production_multiplier_controller.h"
#include "offers/campaign/production_multiplier_model.h"
#include "offers/cityboost/city_boost_controller.h"
#include "offers/investor/investor_rewards_controller.h"
#include "offers/welcomeback/idle_reward_ui_controller.h"
#include "services/analytics/play_counters.h"
#include "ui/hud/hud_buttons.h"
#include "ui/hud/persistent_ui.h"
#include "ui/particles/ui_particles.h"
#include "ui/ui_manager.h"

namespace Fennowick
{

AdPlacementsManager::AdPlacementsManager(AdPlacementsData& data, IAdManager& adManager, ICoroutineRunner& runner,
                                         UIManager& uiManager, IdleRewardManager& idleRewardManager,
                                         ISoundEffectsModel& audioModel, Handle<CameraDrag> activeCamera,
                                         ITimedBoostProvider& incomeBoostProvider, const MapModel& map,
                                         MapView& mapView, IAnalytics& analytics, IWalletsProvider& walletsProvider)
{
    // The HUD and the particles are dereferenced here, so the UI manager must have both before a
    // city is built.
    const PersistentUI& hud = *uiManager.PersistentUIView;
    Node& badges = *hud.AdPlacementsBadgeContainer;
    Node& timers = *hud.UpperBadgeContainer;
    Node& popups = *hud.PopupsContainer;
    UIParticles& coins = *uiManager.Particles->SoftCurrency;

    investorRewards = InvestorRewardsModelFactory::Create(
        data, analytics, adManager, runner, map.CurrencyGenerationInfo(), map.MapEntities(), walletsProvider);
    models[investorRewards->Id()] = investorRewards.Get();
    // The boat belongs to the map's scene, unlike the popup and the badge: its node must already
    // carry an `InvestorRewardsView`.
    Own<InvestorRewardsController>(InvestorRewardsViewFactory::CreatePopupLazy(popups),
                                   InvestorRewardsViewFactory::CreateBadgeLazy(badges), *investorRewards, audioModel,
                                   coins, mapView.InvestorRewardsView->RequireComponent<InvestorRewardsView>())
        .Initialize();

    // Made first because the city boost's model is built on it. It is tied to this map's id,
    // whereas the production multiplier below works on a boost provider passed in from outside.
    auto& roundTime = Own<LocalTimedBoostHandler>(map.Modifiers().RoundTimeBoost, map.MapId());
    cityBoost = CityBoostModelFactory::Create(data, analytics, adManager, runner, roundTime, map.GuestGenerator());
    models[cityBoost->Id()] = cityBoost.Get();
    Own<CityBoostController>(CityBoostViewFactory::CreateBadgeLazy(badges),
                             CityBoostViewFactory::CreatePopupLazy(popups),
                             CityBoostViewFactory::CreateTimerLazy(timers), *cityBoost, audioModel,
                             map.GuestGenerator(), map.MapEntities().ExtraGuestsSpawnRange, mapView)
        .Initialize();

    ProductionMultiplier =
        ProductionMultiplierModelFactory::Create(incomeBoostProvider, data, adManager, walletsProvider);
    // `GetPlacementModel` finds only what is entered here, so a new placement needs a line like
    // this one.
    models[ProductionMultiplier->Id()] = ProductionMultiplier.Get();
    // The namespace has to be spelled out, since inside this class the plain name means the member
    // and not the type. The same holds for `IdleRewardUIController` below.
    ProductionMultiplierController = MakeOwned<Fennowick::ProductionMultiplierController>(
        *hud.OpenProductionMultiplierButton, ProductionMultiplierViewFactory::CreatePopupLazy(popups),
        ProductionMultiplierViewFactory::CreateTimerLazy(timers), *ProductionMultiplier, audioModel);
    ProductionMultiplierController->Initialize();

    // `activeCamera` is moved from here, so code added after this call must not use it.
    IdleRewardUIController = MakeOwned<Fennowick::IdleRewardUIController>(
        idleRewardManager, IdleRewardUIViewFactory::CreateLazy(popups), audioModel, std::move(activeCamera), coins);
}

void AdPlacementsManager::Initialize()
{
    investorRewards->Initialize();
    cityBoost->Initialize();
}

// The reference points into a model owned by this manager and must not be kept beyond its
// disposal.
IAdPlacementModel& AdPlacementsManager::GetPlacementModel(AdSource source) const
{
    const auto found = models.find(source);
    if (found == models.end())
        throw KeyNotFoundError("A city has no placement " + EnumName(source) + ".");
    return *found->second;
}

void AdPlacementsManager::WhenDisposed()
{
    // Cleared before the models are released, so that the table holds no dangling pointers and a
    // late lookup throws.
    models.clear();
    ProductionMultiplier.Reset();
    investorRewards.Reset();
    cityBoost.Reset();
    ProductionMultiplierController.Reset();
    IdleRewardUIController.Reset();
}

}
