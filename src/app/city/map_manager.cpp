/*
 * Builds one city from its saved record and its scene, opens it to the player, and takes it down
 * again. The constructor settles which city it is and makes the models that need no scene;
 * Initialize loads the scene, HandleSceneLoaded builds the view, the map's model and the
 * controllers, and the view's completion starts the city and lifts the fades. An unlock or a
 * change of city runs behind a fade, with `unlocking` and `leaving` keeping out repeated requests.
 * A current GameSession must exist throughout.
 */
#include "app/city/map_manager.h"

#include "app/city/map_model_factory.h"
#include "app/city/prestige_animation_manager.h"
#include "app/session/game_context.h"
#include "app/session/game_session.h"
#include "city/generators/timed_generator_model.h"
#include "city/guests/guest_generator_model.h"
#include "city/management/management_center_model.h"
#include "city/map/game_context_data.h"
#include "city/map/map_model.h"
#include "cityview/camera/camera_manager.h"
#include "cityview/generators/timed_generator_view.h"
#include "cityview/guests/guest_view.h"
#include "cityview/panels/map_ui_controller.h"
#include "cityview/panels/map_ui_view.h"
#include "cityview/panels/panel_services.h"
#include "cityview/scene/map_controller.h"
#include "cityview/scene/map_view.h"
#include "cityview/transport/guests_transport_view.h"
#include "economy/balance/game_balance.h"
#include "economy/boosts/timed_boost_manager.h"
#include "economy/epic/epic_upgrade_manager_model.h"
#include "economy/ids/tutorial_step_state_provider.h"
#include "economy/production/currency_generation_info.h"
#include "economy/visuals/seasonal_theme.h"
#include "engine/scene/scene.h"
#include "events/calendar/calendar_manager.h"
#include "events/calendar/calendar_world_notification.h"
#include "foundation/timers/coroutine_runner.h"
#include "offers/campaign/production_multiplier_element.h"
#include "progression/tutorial/companion/companion_manager.h"
#include "progression/tutorial/tutorial_model.h"
#include "services/consent/app_tracking_transparency_model_interface.h"
#include "ui/audio/audio_model.h"
#include "ui/hud/persistent_ui.h"
#include "ui/particles/ui_particles.h"
#include "ui/transitions/scene_transitions.h"
#include "ui/ui_manager.h"

#include <algorithm>
#include <utility>

namespace Fennowick
{

namespace
{

constexpr std::string_view MAP_PREFIX = "Map";
constexpr float SecondsOfBlack = 0.5f;
constexpr float SecondsOfPrestigeTitle = 1;
constexpr float SecondsBeforeConsent = 1;

GameSession& Session()
{
    // Dereferenced without a check, so everything here needs a current session, the constructor
    // included.
    return *GameSession::Current();
}

SceneTransitionsManager& Transitions()
{
    return *Session().UIManager->SceneTransitions;
}

bool IsComplete(TutorialStepId step)
{
    return Session().TutorialState().IsStepComplete(step);
}

}

MapManager::MapManager(const std::map<Fennowick::MapId, GameContextData>& allGameData, GameContextData& currentGameData,
                       IWalletsProvider& walletsProvider, ATT::IAppTrackingTransparencyModel& att)
    : currentGameData(currentGameData), walletsProvider(walletsProvider), att(att)
{
    PrestigeAnimationManager = MakeOwned<Fennowick::PrestigeAnimationManager>();
    GuestViewFactory = MakeOwned<Fennowick::GuestViewFactory>(*Session().SeasonalTheme);

    // This must come before the models below, which take the city's id or its record and would
    // otherwise be built for an invalid or unknown city.
    TryRestoreMapId();
    EpicUpgrades = MakeOwned<EpicUpgradeManagerModel>(MapId(), currentGameData.EpicUpgrades,
                                                      EpicUpgradeRemoteSettings::Instance(), walletsProvider);
    // Each of these builds on the one before: the upgrades supply the modifiers, and the
    // management center takes the modifiers.
    Modifiers = MakeOwned<MapModifiers>(EpicUpgrades->Modifiers(), *Session().TimedBoostManager);
    ManagementCenter =
        MakeOwned<ManagementCenterModel>(allGameData, currentGameData, *Modifiers, MapModelFactory::SessionServices());

    subscriptions += ManagementCenter->OnNewMapUnlockPrompt.Subscribe(
        [this](Fennowick::MapId map) { HandleNewMapUnlockPrompt(map); });
    // A confirmed unlock and a plain change of city leave by the same path.
    subscriptions += ManagementCenter->OnNewMapUnlock.Subscribe([this](Fennowick::MapId map) { ChangeMap(map); });
    subscriptions += ManagementCenter->OnMapChangeRequest.Subscribe([this](Fennowick::MapId map) { ChangeMap(map); });
}

MapId MapManager::MapId() const
{
    // Read from the record each time, so an id that TryRestoreMapId replaces is seen at once.
    return currentGameData.Id;
}

std::string MapManager::SceneName() const
{
    // The id's number follows the prefix, so id 3 gives "Map3". The scene has to carry exactly
    // that name.
    return fmt::format("{}{}", MAP_PREFIX, static_cast<int>(MapId()));
}

void MapManager::TryRestoreMapId()
{
    const IGameBalance& balance = *Session().Balance;
    // Remembered here because the id is valid from the next step on, while Initialize still has to
    // know whether to grant the first currency.
    isFirstCity = MapId() == MapId::Invalid;
    if (isFirstCity)
        currentGameData.ApplyPrestige(balance.GetFirstMap());
    else if (!balance.TryGetMap(MapId()))
    {
        // The save names a city that the balance does not have. With cities 1, 2 and 3 in the
        // balance and 5 in the save, the loop ends at 3, and the player goes on there.
        Fennowick::MapId highest = MapId::Invalid;
        for (const auto& [id, city] : balance.Maps())
            highest = std::max(highest, id);
        currentGameData.OverrideMapId(highest);
    }
}

void MapManager::Initialize()
{
    if (isFirstCity)
        ManagementCenter->EarnInitialCurrency();
    GuestViewFactory->Initialize();

    sceneLoad = Scenes::LoadAsync(SceneName());
    subscriptions += sceneLoad->OnCompleted.Subscribe([this] {
        // A load that ends without a scene builds nothing, and the city does not start.
        if (Scene* scene = sceneLoad->LoadedScene())
            HandleSceneLoaded(*scene);
    });
}

void MapManager::HandleSceneLoaded(Scene& scene)
{
    Scenes::SetActive(scene);
    ActiveMapView = MapViewFactory::CreateMapView(scene, Session().SeasonalTheme->ActiveTheme());
    MapView& view = *ActiveMapView;

    // The model learns from the scene what is physically there: the ground's bounds, the stalls'
    // ids and the range where extra guests appear. So the view has to exist before the model.
    MapData data{MapId(), *Modifiers, Session().Balance->GetMap(MapId()).GameSettings().GuestSettings};
    data.GroundBounds = view.GroundBounds();
    for (const Handle<TimedGeneratorView>& stall : view.TimedGenerators)
        data.TimedGenerators.push_back(stall->Id());
    data.ExtraGuestsSpawnRange = view.ExtraGuestsTransportStop->SpawnRange();
    ActiveMap = MakeOwned<MapModel>(currentGameData, ManagementCenter->UnlockableEntities(), data, view,
                                    MapModelFactory::SessionServices());

    // The looks arrive in later frames, and the city starts when the last of them has.
    CameraManager& camera = *Session().CameraManager;
    // Subscribed before the controllers are built, so a completion during their construction would
    // not be missed.
    subscriptions += view.OnInitializationComplete.Subscribe([this] { CompleteInitialization(); });
    Own<MapController>(*ActiveMap, *ManagementCenter, *EpicUpgrades, view, *GuestViewFactory, *camera.ActiveCamera,
                       *Session().UIManager->FullscreenRaycastBlocker, Session().AudioModel->SFX(),
                       Session().TutorialModel->CompanionManager);
    CalendarModel& calendar = *GameContext::Current()->CalendarManager->Model;
    // Each attraction in the scene gets its own calendar notification.
    for (const Handle<MapAttractionView>& venue : view.Attractions)
        Own<CalendarWorldNotificationController>(MapId(), calendar, *venue, Session().TutorialState());
    ActiveMapUIView = MapUIView::Of(*Session().UIManager->PersistentUIView);
    GameSession& session = Session();
    // One bundle with what the panels need, so that the factory below does not take a dozen
    // separate arguments.
    const PanelServices services{.EpicUpgrades = *EpicUpgrades,
                                 .Wallet = walletsProvider.GetSoftCurrencyWallet(MapId()),
                                 .Sounds = session.AudioModel->SFX(),
                                 .Camera = camera.ActiveCamera,
                                 .Particles = *session.UIManager->Particles->HardCurrency,
                                 .City = MapId(),
                                 .Tutorial = session.TutorialState(),
                                 .Popups = session.UIManager->PersistentUIView->PopupsContainer,
                                 .Cities = session.AllGameData(),
                                 .IncomeBoost = session.TimedBoostManager->IncomeBoost(),
                                 .ProductionWithoutScene = [](GameContextData& record) -> ICurrencyGenerationInfo& {
                                     // Lets a panel show the production of a city whose scene is
                                     // not loaded, from its record alone. The returned reference
                                     // points into the viewless model and is good only as long as
                                     // that model exists.
                                     return MapModelFactory::GetViewlessModel(record).CurrencyGenerationInfo();
                                 }};
    MapUIController = MapControllerFactory::CreateMapUIController(
        *ActiveMap, *ManagementCenter, walletsProvider, *ActiveMapUIView, *view.ManagementCenter, services,
        MakeOwned<ProductionMultiplierElementUIController>(*session.AdPlacementsWrapper, session.TutorialState()));

    // The limits are set before the camera moves, and dragging is allowed last, when the camera
    // already stands at its starting place.
    camera.SetCameraBounds(*view.CameraBounds);
    camera.ActiveCamera->MoveToInitialPosition();
    camera.EnableDrag();
}

void MapManager::CompleteInitialization()
{
    // The city starts before the fades lift, so the player's first sight of it already has the
    // initial guests. Listeners hear of the completion after both.
    StartMap();
    RevealCity();
    OnInitializationComplete.Raise();

    // A listener of the event above may have disposed this manager, hence the first check. The
    // delayed call captures only the consent model and not `this`, so it may still run after the
    // city has gone, but the consent model must outlive the delay.
    if (!IsDisposed() && IsComplete(TutorialStepId::Welcome) && !att.IsConsentDefined())
        BehaviourExtensions::DelayCall(*Session().CoroutineRunner, SecondsBeforeConsent,
                                       [&consent = att] { consent.Initialize(); });
}

void MapManager::StartMap()
{
    // Until these steps are complete, the tutorial starts the guests and the stands itself.
    if (IsComplete(TutorialStepId::Start))
    {
        // The guests who are there from the start all pay in one frame, which would be a din.
        Session().AudioModel->SFX().SetActive(false);
        ActiveMap->GuestGenerator().SpawnInitialGuestWave();
        Session().AudioModel->SFX().SetActive(true);
        ActiveMap->GuestGenerator().StartGuestSpawningRoutine();
    }
    // Guests and stands wait for different steps. With Start complete and FinalExplanation not,
    // guests arrive here while the stands are left alone.
    if (IsComplete(TutorialStepId::FinalExplanation))
        for (TimedGeneratorModel* generator : ActiveMap->TimedGenerators())
            generator->Start(false);
}

void MapManager::RevealCity()
{
    // Each transition is checked by itself because both can be up after an unlock: the title from
    // the prompt and the black from ChangeMap. When neither is showing, nothing happens.
    if (Transitions().FadeToBlackSceneTransition->Showing())
        Transitions().FadeToBlackSceneTransition->FadeOut(SecondsOfBlack);

    if (Transitions().PrestigeSceneTransition->Showing())
    {
        // The zoom is reset before the animation takes over the camera.
        Session().CameraManager->ActiveCamera->ResetZoom();
        PrestigeAnimationManager->PlayPrestigeAnimation(*Session().CameraManager->ActiveCamera,
                                                        *Session().UIManager->FullscreenRaycastBlocker);
        Transitions().PrestigeSceneTransition->FadeOut(SecondsOfPrestigeTitle);
    }
}

void MapManager::HandleNewMapUnlockPrompt(Fennowick::MapId newMap)
{
    // The city counts as reached only once it opens, so a second tap during the fades would pay for it again.
    if (leaving || std::exchange(unlocking, true))
        return;

    // The fade may end after this manager is gone. The handle is then empty and the callback does
    // nothing, where a captured `this` would dangle.
    const auto confirm = [self = Handle(*this), newMap] {
        if (self)
            self->ConfirmUnlock(newMap);
    };
    Transitions().PrestigeSceneTransition->Setup(newMap);
    Transitions().PrestigeSceneTransition->FadeIn(confirm);
}

void MapManager::ConfirmUnlock(Fennowick::MapId newMap)
{
    // Checked again because the prompt came before the fade, and the wallet or the chosen city may
    // have changed since.
    if (!leaving && ManagementCenter->CanUnlockNewMap(newMap))
    {
        ManagementCenter->ConfirmUnlockNewMap(newMap);
        // A save that is written during the coming fade must hold the city along with its price.
        Session().ReachCity(newMap);
        // `unlocking` stays set on purpose: the player is on the way to the new city, and no
        // further prompt may pay here.
        return;
    }

    // The player has spent the money, or chosen another city, while the screen was fading.
    unlocking = false;
    Transitions().PrestigeSceneTransition->FadeOut(0);
}

void MapManager::ChangeMap(Fennowick::MapId map)
{
    // The first request wins: if city 2 is asked for and then city 3 during the fade, the second
    // call returns and city 2 opens. Nothing here sets the flag back, since the manager goes with
    // its city.
    if (std::exchange(leaving, true))
        return;

    const auto change = [self = Handle(*this), map] {
        if (!self)
            return;
        // Listeners hear of the change while this city still stands. The switch comes last because
        // it may dispose this manager, after which no member may be touched.
        self->OnGameContextChangeRequest.Raise();
        Session().ChangeGameContext(map);
    };
    Transitions().FadeToBlackSceneTransition->FadeIn(change);
}

void MapManager::WhenDisposed()
{
    // Cleared first, so that a scene load finishing now cannot build a city on a manager that is
    // being taken down.
    subscriptions.Clear();
    // Requests are carried out in order, so this also unloads a scene that is still on its way.
    if (sceneLoad)
        Scenes::UnloadAsync(SceneName());

    // Users go before what they use: the panels' controller holds the map, the map was built on
    // the management center, and that rests on the upgrades.
    MapUIController.Reset();
    ActiveMap.Reset();
    ManagementCenter.Reset();
    EpicUpgrades.Reset();
    GuestViewFactory.Reset();
    PrestigeAnimationManager.Reset();
    // Panels may have asked for this city's viewless model through ProductionWithoutScene, so it
    // is dropped along with the rest.
    MapModelFactory::DropViewlessModel(MapId());
}

} // namespace Fennowick
