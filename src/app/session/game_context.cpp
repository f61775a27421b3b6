/*
 * Builds what lasts as long as one open city and takes it down again. BuildGameScene makes the
 * scene node, the map manager and the calendar, and leaves the rest to the map's completion
 * signal. That signal creates the idle reward, ad placements, quests and achievements, marks the
 * city open and raises the static event, and then gathers the panels and registers the reminders.
 * Quest and reminder callbacks find the city through GameContext::Current(), so the session must
 * have stored this context before the build starts. Entering a pause schedules the reminders,
 * while builds and city changes write the save a frame later.
 */
#include "app/session/game_context.h"

#include "account/signin/user.h"
#include "account/signin/user_auth_handler.h"
#include "app/city/map_manager.h"
#include "app/city/map_model_factory.h"
#include "app/save/game_save_data.h"
#include "app/save/migration_feedback.h"
#include "app/session/application_session.h"
#include "app/session/game_session.h"
#include "city/management/management_center_model.h"
#include "city/map/map_model.h"
#include "cityview/camera/camera_manager.h"
#include "cityview/panels/cities/city_management_ui_controller.h"
#include "cityview/panels/entrance/map_entrance_ui_controller.h"
#include "cityview/panels/management/management_center_ui_controller.h"
#include "cityview/panels/map_ui_controller.h"
#include "cityview/panels/venue/map_attraction_ui_controller.h"
#include "economy/balance/game_balance.h"
#include "economy/boosts/timed_boost_manager.h"
#include "economy/idle/idle_reward_manager.h"
#include "economy/ids/tutorial_step_state_provider.h"
#include "economy/production/currency_generation_info.h"
#include "economy/wallets/player.h"
#include "engine/scene/node.h"
#include "events/calendar/calendar_manager.h"
#include "events/calendar/calendar_notification.h"
#include "events/calendar/calendar_ui_controller.h"
#include "foundation/persistence/persistence_interface.h"
#include "foundation/timers/coroutine_runner.h"
#include "offers/campaign/production_multiplier_controller.h"
#include "offers/campaign/production_multiplier_notification.h"
#include "offers/daily/daily_reward_model.h"
#include "offers/daily/daily_reward_notifications.h"
#include "offers/exchange/currency_exchange_offer_controllers.h"
#include "offers/offer_manager.h"
#include "offers/placements/ad_placements_manager.h"
#include "offers/shop/shop_controllers.h"
#include "offers/shop/shop_manager.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/quests/quest_manager.h"
#include "progression/quests/quest_ui_controller.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/play_counters.h"
#include "services/notifications/notification_kinds.h"
#include "services/notifications/sports_local_notification.h"
#include "ui/audio/audio_model.h"
#include "ui/hud/persistent_ui.h"
#include "ui/hud/persistent_ui_controller.h"
#include "ui/reveals/item_earned_manager.h"
#include "ui/settings/settings_ui_controller.h"
#include "ui/ui_manager.h"

namespace Fennowick
{

namespace
{

// Joins two layers: the inner manager gets this city's stored record, wallet and income boost, and
// the outer one owns it and adds ads, tutorial, analytics and the pause event. It needs a current
// session and a loaded map, because production comes from the active map.
Owned<IdleRewardManager> CreateIdleRewardManager(GameContextData& city, ICurrencyGenerationInfo& production)
{
    const GameSession& session = *GameSession::Current();
    IIdleRewardSettings& settings = RemoteIdleRewardSettings::Instance();
    const IDateTimeProvider& clock = DateTimeProvider::Instance();
    auto earnings =
        MakeOwned<MapIdleRewardManager>(city.Id, city.IdleReward, settings, clock, production.SoftCurrencyWallet(),
                                        session.TimedBoostManager->IncomeBoost(), production);
    return MakeOwned<IdleRewardManager>(city.Id, settings, clock, *ApplicationSession::AdManager, production,
                                        session.TutorialState(), *session.Analytics, AnalyticsManager::Instance(),
                                        std::move(earnings), ApplicationSession::OnPause);
}

/// The game's reminders, in the order in which they may pick their moment.
std::vector<std::unique_ptr<Notifications::ILocalNotifiable>> NotificationKinds(
    Notifications::ILocalNotificationSettings& settings, GameSession& session)
{
    const ITutorialStepStateProvider& tutorial = session.TutorialState();
    // Both lookups ask for the city at the time of the call. The reminders go to the session's
    // notification manager, which outlives a city, so a pointer stored here would go stale after a
    // change. They may be called only while a city is open, since they dereference Current().
    const Notifications::OpenCity open{.Id = [] { return GameContext::Current()->Id(); },
                                       .ManagementCenter = []() -> const IManagementCenterModel& {
                                           return *GameContext::Current()->MapManager->ManagementCenter;
                                       }};
    IDailyRewardModel& calendar = *session.OfferManager->DailyReward;
    std::vector<std::unique_ptr<Notifications::ILocalNotifiable>> kinds;
    // The type is what tells apart two reminders for the same pair of venues: Workstation1 to
    // Workstation2 is added twice below, under different types. The lambda captures by reference,
    // so it must not leave this function.
    const auto addBetween = [&](WorkstationId lastBuilt, WorkstationId next, LocalNotificationType type) {
        kinds.push_back(std::make_unique<Notifications::BetweenAttractionsNotification>(lastBuilt, next, type, settings,
                                                                                        tutorial, open));
    };

    kinds.push_back(std::make_unique<Notifications::DailyRewardNotCollected>(settings, tutorial, calendar));
    // Adds three separate reminders, for 1, 3 and 5 days. With one entry before them and seven
    // after, the list comes to 11.
    for (const int days : {1, 3, 5})
        kinds.push_back(std::make_unique<Notifications::DailyReminderNotification>(days, settings, tutorial));
    // Fixed to Map0 whichever city is open; it receives the records of all cities as well as the
    // open-city lookups.
    kinds.push_back(std::make_unique<Notifications::IdleRewardCapNotification>(MapId::Map0, settings, tutorial,
                                                                               session.AllGameData(), open));
    kinds.push_back(std::make_unique<Notifications::ProductionMultiplierNotification>(
        settings, tutorial, session.TimedBoostManager->IncomeBoost()));
    addBetween(WorkstationId::Workstation1, WorkstationId::Workstation2,
               LocalNotificationType::BetweenTennisAndAthletics);
    addBetween(WorkstationId::Workstation1, WorkstationId::Workstation2,
               LocalNotificationType::BetweenTennisAndAthleticsExtra);
    addBetween(WorkstationId::Workstation2, WorkstationId::Workstation3,
               LocalNotificationType::BetweenAthleticsAndPool);
    kinds.push_back(std::make_unique<Notifications::DailyRewardNotification>(settings, tutorial, calendar));
    kinds.push_back(std::make_unique<Notifications::DailyRewardExpiringNotification>(settings, tutorial, calendar));
    return kinds;
}

}

// Static, so it outlives each context and its listeners stay subscribed across city changes.
// GameSession::OnCityOpened hands out this same event.
Event<> GameContext::OnGameContextInitialized;

// Keeps references into the save, which must therefore outlive the context. The pause subscription
// starts here, before any scene exists, so HandlePause has to cope with a city that is still
// loading.
GameContext::GameContext(GameSessionData& gameSessionData, std::map<MapId, GameContextData>& allGameData,
                         GameContextData& data, ATT::IAppTrackingTransparencyModel& att, IPersistence& persistence)
    : gameSessionData(gameSessionData), allGameData(allGameData), data(data), att(att), persistence(persistence)
{
    subscriptions += ApplicationSession::OnPause.Subscribe([this](bool paused) { HandlePause(paused); });
}

// Null without a session, and also in the middle of ChangeGameContext, after the old context is
// reset and before the new one is stored.
GameContext* GameContext::Current()
{
    const GameSession* session = GameSession::Current();
    return session ? session->ActiveContext.Get() : nullptr;
}

MapId GameContext::Id() const
{
    return data.Id;
}

void GameContext::BuildGameScene()
{
    GameSession& session = *ApplicationSession::GameSession;
    // Being a child of the session's node, which is kept across scenes, this node does not depend
    // on the scene that is active when it is made.
    node = Node::Create("GameContext", &session.GetNode());
    // The runner is a component of the node and is held by a handle only, so it goes when
    // WhenDisposed destroys the node.
    CoroutineRunner = node->AddComponent<Velmora::CoroutineRunner>();

    MapManager = MakeOwned<Fennowick::MapManager>(allGameData, data, session.Player->WalletsManager, att);
    // All three subscriptions come before Initialize, so that nothing the map manager raises while
    // it starts is missed.
    subscriptions += MapManager->ManagementCenter->OnEntityBuilt.Subscribe([this] { FlushNextFrame(); });
    subscriptions += MapManager->OnGameContextChangeRequest.Subscribe([this] { FlushNextFrame(); });
    subscriptions += MapManager->OnInitializationComplete.Subscribe([this] { HandleMapInitializationComplete(); });
    MapManager->Initialize();
    // AfterGameSceneInitialization dereferences CalendarManager, so the map's completion signal
    // has to arrive after this assignment.
    CalendarManager = MakeOwned<Fennowick::CalendarManager>(
        gameSessionData.SportsCalendar,
        CalendarServices{.City = Id(),
                         .Runner = *CoroutineRunner,
                         .ManagementCenter = *MapManager->ManagementCenter,
                         .Cities = session.AllGameData(),
                         .Balance = *session.Balance,
                         .CityWithoutScene = [](GameContextData& record) -> const MapModel& {
                             // Cities other than the open one have no scene, so their model is
                             // built from the saved record alone.
                             return MapModelFactory::GetViewlessModel(record);
                         },
                         .HardCurrency = session.Player->WalletsManager.HardCurrencyWallet(),
                         .Boosts = *session.TimedBoostManager,
                         .PauseNotifier = *ApplicationSession::PauseNotifier,
                         .Hud = *session.UIManager->PersistentUIView,
                         .Reveals = *session.UIManager->ItemEarnedFeedback,
                         .Tutorial = session.TutorialState(),
                         .Session = session,
                         .SessionOwner = session,
                         .ChangeCity =
                             [map = Handle(*MapManager)](MapId id) {
                                 // The calendar keeps this callback, so the handle is tested at
                                 // each call: a request that comes once the map manager is gone
                                 // does nothing.
                                 if (map)
                                     map->ChangeMap(id);
                             }});
}

void GameContext::HandleMapInitializationComplete()
{
    // Comes first because InitializeAdPlacements passes *IdleReward on, and not earlier than the
    // completion signal because it reads the active map.
    IdleReward = CreateIdleRewardManager(data, MapManager->ActiveMap->CurrencyGenerationInfo());
    InitializeAdPlacements();
    GameSession& session = *GameSession::Current();
    const QuestSources quests{.ManagementCenter = []() -> IManagementCenterModel& {
                                  return *GameContext::Current()->MapManager->ManagementCenter;
                              },
                              .CityModel = [](MapId city) -> IMapModel* {
                                  // The open city must answer with its live model, the one the
                                  // player is changing. For example, with Map0 active, a quest on
                                  // Map0 reads MapManager->ActiveMap, while a quest on another
                                  // city gets a model without views from the factory.
                                  if (city == GameSession::Current()->ActiveMapId())
                                      return GameContext::Current()->MapManager->ActiveMap.Get();
                                  return MapModelFactory::GetViewlessModel(city);
                              },
                              .Placements = []() -> const IAdPlacementsManager& {
                                  return *GameSession::Current()->AdPlacementsWrapper->Current();
                              }};
    QuestManager =
        MakeOwned<Fennowick::QuestManager>(data.Id, gameSessionData.QuestData, quests, session.Player->WalletsManager,
                                           *session.UIManager, session.AudioModel->SFX(), session.TutorialState());
    QuestManager->Initialize();
    AchievementManager =
        MakeOwned<Fennowick::AchievementManager>(gameSessionData.AchievementData, *MapManager->ManagementCenter,
                                                 *ApplicationSession::User->AuthHandler->PlatformAuth);
    AchievementManager->Initialize();

    // Set before the event is raised, so that a listener asking GameSession::IsCityOpen already
    // gets true.
    Initialized = true;
    OnGameContextInitialized.Raise();
    // A listener may change the city or end the session, which disposes this context. The steps
    // below would then dereference managers that WhenDisposed has reset.
    if (IsDisposed())
        return;
    AfterGameSceneInitialization();
    InitializeNotifications();
}

// The manager is created in every case, because AfterGameSceneInitialization takes a panel from
// it, but it is started here only for players past the final tutorial step.
void GameContext::InitializeAdPlacements()
{
    GameSession& session = *GameSession::Current();
    AdPlacementsManager = MakeOwned<Fennowick::AdPlacementsManager>(
        gameSessionData.AdPlacementsData, *ApplicationSession::AdManager, *CoroutineRunner, *session.UIManager,
        *IdleReward, session.AudioModel->SFX(), session.CameraManager->ActiveCamera,
        session.TimedBoostManager->IncomeBoost(), *MapManager->ActiveMap, *MapManager->ActiveMapView,
        *session.Analytics, session.Player->WalletsManager);
    if (session.TutorialState().IsStepComplete(TutorialStepId::FinalExplanation))
        AdPlacementsManager->Initialize();
}

void GameContext::AfterGameSceneInitialization()
{
    // Holds handles only; the panels stay owned by their managers. Those managers, some of the
    // city and some of the session, must all exist by now, so this runs after the quests and ad
    // placements are made.
    std::vector<Handle<INonStackableUI>> mainPanels;
    mainPanels.emplace_back(CalendarManager->UIController.Get());
    mainPanels.emplace_back(*QuestManager->UIController);
    mainPanels.emplace_back(*GameSession::Current()->ShopManager->ShopUIController);
    mainPanels.emplace_back(*GameSession::Current()->OfferManager->SoftCurrencyOfferPopupUIController);
    mainPanels.emplace_back(*AdPlacementsManager->ProductionMultiplierController);
    const MapUIController& cityPanels = *MapManager->MapUIController;
    mainPanels.insert(mainPanels.end(), {cityPanels.CityManagement, cityPanels.Attraction, cityPanels.Entrance,
                                         cityPanels.ManagementCenter});
    mainPanels.emplace_back(GameSession::Current()->UIManager->PersistentUIController->SettingsUI);
    // The list is moved in whole, so a new main panel has to be added above this line to be
    // included.
    nonStackableUIController = MakeOwned<NonStackableUIController>(std::move(mainPanels));
    IdleReward->Show();
    MigrationFeedbackManager = MakeOwned<Fennowick::MigrationFeedbackManager>();
    MigrationFeedbackManager->Initialize(*ApplicationSession::GameSession);
}

// Runs for each city that finishes opening, against the one manager of the session.
// LocalNotification is created in GameSession::StartServices, after the first city has begun to
// load, so that city must finish later than that.
void GameContext::InitializeNotifications()
{
    using namespace Notifications;
    GameSession& session = *GameSession::Current();
    session.LocalNotification->LocalNotificationManager().Initialize(
        NotificationKinds(RemoteLocalNotificationSettings::Instance(), session));
}

// Acts on entering a pause only; the call with false, on return, is ignored.
void GameContext::HandlePause(bool paused)
{
    if (!paused)
        return;
    try
    {
        // Empty until the session has started its services, so a pause during the first load
        // schedules nothing.
        if (const auto& reminders = GameSession::Current()->LocalNotification)
            reminders->LocalNotificationManager().ScheduleAll();
    }
    catch (const std::exception& failure)
    {
        // The failure is logged and stops here, so it does not travel out through the pause event
        // to whoever raised it.
        Log::Error("Error while scheduling notifications!");
        Log::Exception(failure);
    }
}

// Calls are not merged: two entities built in one frame post two flushes.
void GameContext::FlushNextFrame()
{
    // Not at once: a city change is announced before the new city has a record, and a text taken now would hold the
    // price paid without the city bought. By the next frame this context may be gone, but the store is not.
    Threads::PostToMainThread([store = Handle(persistence)] {
        if (store)
            store->Flush(false);
    });
}

void GameContext::WhenDisposed()
{
    // Goes first, so that no map or pause event can call into a context that is half taken down.
    subscriptions.Clear();
    nonStackableUIController.Reset();
    // Was given references to IdleReward and to the active map and its view, so it goes before
    // both of their owners.
    AdPlacementsManager.Reset();
    QuestManager.Reset();
    CalendarManager.Reset();
    MapManager.Reset();
    IdleReward.Reset();
    AchievementManager.Reset();
    MigrationFeedbackManager.Reset();
    // Empty if the context is disposed before BuildGameScene ran.
    if (node)
        node->Destroy();
}

}
