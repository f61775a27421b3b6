/*
 * Runs a play session from loading the save to tearing everything down. Initialize is a coroutine
 * that fills the balance on a worker, loads the save, and then calls five steps in a fixed order:
 * models, objects, interface, first city, services. Each step dereferences what earlier ones made,
 * so moving a line between them can meet an empty member. ChangeGameContext replaces the open
 * city, both at the start and later, and SessionClock counts play time and writes the save at
 * intervals. The pointers save and data, set in the first step, are the shared state that the rest
 * reads.
 */
#include "app/session/game_session.h"

#include "account/backend/crashlytics_manager.h"
#include "account/backend/firebase_firestore.h"
#include "account/backend/firebase_manager.h"
#include "account/backend/firebase_push_notification.h"
#include "account/backend/remote_reward_model.h"
#include "account/cloudsave/cloud_backup_manager.h"
#include "account/cloudsave/cloud_save_manager.h"
#include "account/cloudsave/cloud_save_model.h"
#include "account/signin/firebase_auth_handler.h"
#include "account/signin/user.h"
#include "app/city/map_model_factory.h"
#include "app/save/cloud_save_records.h"
#include "app/save/game_save_data.h"
#include "app/save/migration_feedback_model.h"
#include "app/session/application_session.h"
#include "app/session/close_game_popup.h"
#include "app/session/game_context.h"
#include "app/session/reward_fulfillment_factory.h"
#include "app/session/scene_names.h"
#include "app/session/session_tutorial_world.h"
#include "app/session/session_wrappers.h"
#include "cityview/camera/camera_manager.h"
#include "economy/balance/game_balance.h"
#include "economy/boosts/timed_boost_manager.h"
#include "economy/catalog/catalog_model.h"
#include "economy/rewards/reward_fulfillment.h"
#include "economy/visuals/seasonal_theme.h"
#include "economy/wallets/player.h"
#include "engine/scene/scene.h"
#include "events/cards/card_collection_model.h"
#include "events/cards/card_reveal.h"
#include "events/cards/collectible_card_manager.h"
#include "events/mascot/find_tobbin_manager.h"
#include "events/mascot/find_tobbin_model.h"
#include "foundation/ads/ad_manager_interface.h"
#include "foundation/notifiers/connection_verifier.h"
#include "foundation/persistence/persistence_interface.h"
#include "foundation/timers/coroutine_runner.h"
#include "offers/offer_manager.h"
#include "offers/placements/ad_placements_manager.h"
#include "offers/shop/shop_manager.h"
#include "offers/shop/shop_model.h"
#include "progression/tutorial/tutorial_model.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/play_counters.h"
#include "services/analytics/time_played_analytics.h"
#include "services/attribution/attribution_manager.h"
#include "services/consent/tracking_manager.h"
#include "services/notifications/notification_incentive_manager.h"
#include "services/notifications/notification_permission_request.h"
#include "services/notifications/sports_local_notification.h"
#include "ui/audio/audio_model.h"
#include "ui/hud/persistent_ui.h"
#include "ui/particles/ui_particles.h"
#include "ui/reveals/item_earned_manager.h"
#include "ui/review/review_manager.h"
#include "ui/settings/game_settings_model.h"
#include "ui/ui_manager.h"

namespace Fennowick
{

// Counted in ticks of SessionClock, one for each second waited: 300 make five minutes.
constexpr int SecondsBetweenFlushes = 300;

Event<> GameSession::OnGameSessionInitialized;

// Makes just the node and its runner. The other members stay empty until Initialize gets to them,
// so a session can be current and yet have no save, player or interface.
GameSession::GameSession(IPersistence& persistence) : node(Node::Create("GameSession")), persistence(persistence)
{
    // The session must survive scene loads, and so must the city nodes and coroutines that hang on
    // this node.
    node->KeepAcrossScenes();
    CoroutineRunner = node->AddComponent<Velmora::CoroutineRunner>();
}

GameSession* GameSession::Current()
{
    return ApplicationSession::GameSession.Get();
}

Event<>& GameSession::OnCityOpened()
{
    return GameContext::OnGameContextInitialized;
}

// A context alone is not enough: it exists from the start of the load, and Initialized turns true
// only when its managers are made.
bool GameSession::IsCityOpen() const
{
    return ActiveContext && ActiveContext->Initialized;
}

Task<> GameSession::Initialize()
{
    // Owned by this task until the worker is done with it, because the session may end first.
    Owned<IGameBalance> balance = MakeOwned<GameBalance>(RemoteGameBalanceSettings::Instance());
    // Captures the bare pointer because Balance is still empty. The member is assigned after the
    // worker has finished, so no one can read half-filled tables through it.
    const auto generate = [tables = balance.Get()] { tables->GenerateAndCacheBalance(); };
    co_await RunOnWorker(generate);
    Balance = std::move(balance);

    // CityToOpen compares the saved city with the balance, so both must be ready before
    // InitializeModels runs.
    co_await persistence.Load(ApplicationSession::Version, false);

    InitializeModels();
    InstantiateObjects();
    BuildInterface();
    CompleteInitialization();
    StartServices();
}

void GameSession::InitializeModels()
{
    // From here on SaveData() stops throwing. The pointer data leads into the save's own model, so
    // writing through it changes what the next flush stores.
    save = persistence.GameSaveFile();
    data = &save->Model.GameSessionData;
    // Replaces a saved city that the balance no longer has, before anything else reads the id.
    // CityToOpen itself reads data, which is why data is set first.
    data->ActiveMapId = CityToOpen();
    // The clock provider serves the whole process and now holds an address inside this save.
    // WhenDisposed must withdraw it with StopCount.
    DateTimeProvider::Instance().KeepCount(&data->Clock);
    ItemCatalog = MakeOwned<CatalogModel>(RemoteCatalogSettings::Instance());
    // Analytics, Player and TimedBoostManager work on parts of the loaded save, and many later
    // constructors take references to them, so they come before all other managers.
    Analytics = MakeOwned<Fennowick::Analytics>(save->Model.AnalyticsModel);
    Player = MakeOwned<Fennowick::Player>(save->Model.PlayerModel);
    TimedBoostManager = MakeOwned<Fennowick::TimedBoostManager>(data->TimedBoostManagerData, *CoroutineRunner);
}

void GameSession::InstantiateObjects()
{
    // Only created here. Its Initialize waits for StartServices, so the subscription below is in
    // place before the tutorial starts to run.
    TutorialModel = TutorialModelFactory::Create(*this, data->Tutorial);
    // A new player builds nothing for minutes, and the first venue stands already, so no build would write the save:
    // each step that ends does, so that a kill then loses no more than it would of a later game. Not at once, as a step
    // may end in the middle of what it waited for.
    subscriptions += TutorialModel->OnStepCompleted.Subscribe([this](TutorialStepId) {
        Threads::PostToMainThread([store = Handle(persistence)] {
            if (store)
                store->Flush(false);
        });
    });
    CameraManager = MakeOwned<Fennowick::CameraManager>(*node, ApplicationSession::AudioListener);
    CameraManager->Initialize();
    AudioModel = MakeOwned<Fennowick::AudioModel>(*ApplicationSession::Settings, AudioData::Load(),
                                                  AudioSourceFactory::Instance(), *CoroutineRunner);
    // No city is open yet, and cities change during a session. Managers that live longer than a
    // city therefore take these wrappers instead of the management centre or map of one city.
    ManagementCenterWrapper = MakeOwned<GameSessionManagementCenterWrapper>();
    MapModelWrapper = MakeOwned<GameSessionMapModelWrapper>();
    ReviewManager =
        MakeOwned<Fennowick::ReviewManager>(RemoteReviewSettings::Instance(), *Analytics, *CoroutineRunner, *this,
                                            *MapModelWrapper, *ManagementCenterWrapper, *ApplicationSession::Settings);
    ReviewManager->Initialize();
    AdPlacementsWrapper = MakeOwned<Fennowick::AdPlacementsWrapper>();
}

// Shop and offers are built in stages: the managers, then views, then models, then controllers.
// Views need the persistent interface that UIManager provides, models need rewards and boosts, and
// controllers need both views and models, so a stage cannot be moved up on its own.
void GameSession::BuildInterface()
{
    UIManager = MakeOwned<Fennowick::UIManager>(
        *node, WidgetServices{.Sounds = &AudioModel->SFX(),
                              .City = this,
                              .Advertisements = ApplicationSession::AdManager.Get(),
                              .Connection = ApplicationSession::ConnectionVerifier.Get()});
    ShopManager = MakeOwned<Fennowick::ShopManager>();
    OfferManager = MakeOwned<Fennowick::OfferManager>();
    UIManager->CreateViews();
    EarnedItemCollectibleCardController::Install(*UIManager->ItemEarnedFeedback,
                                                 *UIManager->PersistentUIView->FeedbackContainer);
    ShopManager->CreateViews(*UIManager->PersistentUIView);
    CollectibleCardManager = MakeOwned<Fennowick::CollectibleCardManager>(
        data->CardCollectionData, Player->Inventory, *ItemCatalog, *UIManager->PersistentUIView, *CameraManager,
        AnalyticsManager::Instance(), AudioModel->SFX());
    // Reads CollectibleCardManager->Model, so the card manager has to exist first.
    CollectibleCardBoostManager = MakeOwned<Fennowick::CollectibleCardBoostManager>(
        RemoteCollectibleCardBoostSettings::Instance(), TimedBoostManager->IncomeBoost(),
        *CollectibleCardManager->Model);
    // Stands between the card manager it pays into and OfferManager->CreateModels, which takes its
    // generic fulfilment.
    RewardFulfillment = RewardFulfillmentModelFactory::Create(*CollectibleCardManager, *UIManager->ItemEarnedFeedback,
                                                              TimedBoostManager->IncomeBoost());
    ShopManager->CreateModels(CurrencyGenerationInfoProvider::Instance());
    OfferManager->CreateModels(
        data->AdPlacementsData, data->DailyRewardData, *ApplicationSession::AdManager, *Analytics, TutorialState(),
        *TutorialModel, *ManagementCenterWrapper, Player->WalletsManager, RewardFulfillment->GenericRewardFulfillment(),
        TimedBoostManager->IncomeBoost(), CurrencyGenerationInfoProvider::Instance(), *CoroutineRunner);
    ShopManager->CreateControllers(AudioModel->SFX(), *UIManager->Particles->SoftCurrency,
                                   *UIManager->PersistentUIView);
    OfferManager->CreateControllers(*UIManager->PersistentUIView, AudioModel->SFX(), *UIManager->Particles);
    UIManager->SetCamera(CameraManager->ActiveCamera->Camera());
    // Needs the shop's model, so it follows CreateModels. Without Firebase the sign-in argument is
    // null.
    UIManager->CreateControllers(*ApplicationSession::Settings, AudioModel->SFX(), Player->WalletsManager,
                                 data->ActiveMapId, *ShopManager->Model, *ReviewManager,
                                 ApplicationSession::Firebase ? ApplicationSession::Firebase->Auth.Get() : nullptr,
                                 *this, CurrencyGenerationInfoProvider::Instance());
    // The consent manager belongs to the application and outlives this session, so the view it
    // gets here is taken back in WhenDisposed by ReleaseView.
    ApplicationSession::AppTrackingTransparencyManager->InitializeView(AudioModel->SFX(),
                                                                       UIManager->PersistentUIView->PopupsContainer);
}

void GameSession::CompleteInitialization()
{
    // Must exist before SessionClock starts, because each tick dereferences it.
    timePlayedAnalytics =
        MakeOwned<TimePlayedAnalytics>(AnalyticsManager::Instance(), MilestoneInterval::PlayTime(), *Analytics,
                                       DateTimeProvider::Instance(), *ApplicationSession::PauseNotifier);
    StartCoroutine(SessionClock());

    MigrationFeedbackModel = MakeOwned<Fennowick::MigrationFeedbackModel>();
    MigrationFeedbackModel->Initialize(persistence.MigrationsInfo());
    CollectibleCardManager->Initialize();
    CollectibleCardBoostManager->Initialize();
    SeasonalTheme = MakeOwned<SeasonalThemeModel>(RemoteSeasonalThemeSettings::Instance());

    if (Scene* main = Scenes::Find(SceneNames::Main))
        Scenes::SetActive(*main);
    // Starts the first city. At this point data->ActiveMapId has been checked by CityToOpen, so
    // the balance knows it.
    ChangeGameContext(data->ActiveMapId);
    AudioModel->Music().PlayMusic();
    // Listeners find a context, but its scene may still be loading; OnCityOpened reports the end
    // of that. The services of StartServices, such as cloud saving and local notifications, do not
    // exist yet either.
    OnGameSessionInitialized.Raise();
}

void GameSession::StartServices()
{
    CloudSaveManager = MakeOwned<Fennowick::CloudSaveManager>(
        *UIManager->PersistentUIView,
        CloudSaveServices{*ApplicationSession::User, *ApplicationSession::Firebase->Auth, persistence,
                          GameSaveRecords::Instance(), ApplicationSession::Consent(), ApplicationSession::Version,
                          [] {
                              // The permission manager is made further down in this method and
                              // reset in WhenDisposed, so the callback looks up the session anew
                              // and tests both before asking.
                              if (const GameSession* session = Current();
                                  session && session->NotificationPermissionManager)
                                  session->NotificationPermissionManager->AskForPermission();
                          },
                          ApplicationSession::ReloadWithNewSave});
    FindTobbinManager = MakeOwned<Fennowick::FindTobbinManager>(
        data->FindTobbinData, AudioModel->SFX(), *ManagementCenterWrapper, *MapModelWrapper,
        *CollectibleCardManager->CardDatabase, *UIManager->ItemEarnedFeedback, *Analytics,
        *UIManager->PersistentUIView->OpenCardCollectionButtonView, TutorialState(),
        TobbinHuntServices{*CollectibleCardManager->Model, Player->WalletsManager.HardCurrencyWallet(),
                           *CoroutineRunner});
    FindTobbinManager->Initialize();
    // Comes after the interface, the first city context and the mascot hunt, so that a tutorial
    // step finds them in place.
    TutorialModel->Initialize();
    const FirebaseManager& firebase = *ApplicationSession::Firebase;
    // The gifts know this phone by the name its save keeps: an identifier file lost or written over since the phone
    // paid or claimed one would make its own note and claim look like another phone's.
    RemoteReward = MakeOwned<RemoteRewardModel>(
        firebase.Firestore->RemoteRewardHandler(), *firebase.Auth, *ApplicationSession::ConnectionVerifier, *this,
        RewardFulfillment->GenericRewardFulfillment(), data->RemoteRewardData,
        save->NamePhone(ApplicationSession::User->DeviceId()), [this] { return persistence.Flush(false); },
        [this] { return CloudSaveManager->Model->MayReplaceSave(); },
        [this] { return CloudSaveManager->Model->KeepInCloud(); },
        [this](std::string claim) { return CloudSaveManager->Model->CloudHoldsGiftPayment(std::move(claim)); });
    RemoteReward->Initialize();
    cloudBackupManager = MakeOwned<CloudBackupManager>(*CloudSaveManager->Model, *ApplicationSession::User);
    // From now on GameContext::HandlePause can schedule reminders. The incentive manager below
    // takes the inner manager of this object, so it must be made later.
    LocalNotification =
        MakeOwned<SportsLocalNotification>(*ApplicationSession::Settings, *ApplicationSession::PauseNotifier,
                                           AnalyticsManager::Instance(), firebase.Notifications.Get());
    NotificationPermissionManager = Notifications::NotificationPermissionRequestModelFactory::Create(*CoroutineRunner);
    // Dereferences the current management centre, so it depends on ChangeGameContext having stored
    // a city context already.
    NotificationIncentiveManager = MakeOwned<Fennowick::NotificationIncentiveManager>(
        data->NotificationPermissionData, TutorialState(), *ManagementCenterWrapper->Current(),
        LocalNotification->LocalNotificationManager(), AudioModel->SFX(), UIManager->PersistentUIView->PopupsContainer);
    CloseGamePopupManager = MakeOwned<Fennowick::CloseGamePopupManager>(*this);
    if (ApplicationSession::SingularManager)
        ApplicationSession::SingularManager->Initialize();
    if (ApplicationSession::AdManager)
        ApplicationSession::AdManager->UpdateLocalAnalyticsInstance(Analytics.Get());
    // The same condition as for the ad placements in GameContext: until the final tutorial step is
    // done, local notifications are created but not started here.
    if (TutorialState().IsStepComplete(TutorialStepId::FinalExplanation))
        LocalNotification->Initialize();
}

// Gets the city's record ready for use and returns a reference into the save. The venue list comes
// from the balance each time. Say a record was made when the balance had two venues and there are
// now three: UpdateWorkstations receives all three ids. The id must be one the balance holds.
GameContextData& GameSession::ReachCity(MapId id)
{
    std::vector<WorkstationId> venues;
    for (const IWorkstationBalanceModel* venue : Balance->GetMap(id).Workstations())
        venues.push_back(venue->Id());
    GameContextData* record = save->Model.GetGameContextModel(id);
    if (!record)
        return save->Model.CreateGameContextModel(id, venues);
    record->UpdateWorkstations(venues);
    return *record;
}

// The order matters throughout: the record is prepared, the old city is dropped, the new one is
// stored, the wallets switch, and the scene starts to load.
void GameSession::ChangeGameContext(MapId id)
{
    ApplicationSession::WatchCityOpening();
    GameContextData& record = ReachCity(id);
    // A context is present only when a city is being replaced, so the first opening of a session
    // does not set this mark.
    if (ActiveContext)
        ApplicationSession::Crashlytics->SetMetadata("map_changed", "true");

    // Without this reset the new context would be constructed while the old one still lived, since
    // the right side of the assignment below runs first. Both would then be subscribed to the
    // pause event.
    ActiveContext.Reset();
    ActiveContext = MakeOwned<GameContext>(*data, AllGameData(), record, ApplicationSession::Consent(), persistence);
    // The map manager built in BuildGameScene takes the wallets, so they must point to the new
    // city by then.
    Player->WalletsManager.OnGameContextChange(id);
    // Separate from the constructor because callbacks of the build use GameContext::Current(),
    // which reads ActiveContext.
    ActiveContext->BuildGameScene();
    // Until this line the id still names the city left behind. Code that runs directly inside
    // BuildGameScene should take the id from the context, as the calendar does.
    data->ActiveMapId = id;
    OnGameContextChange.Raise();
}

// Keeps the saved city if the balance has it, and otherwise takes the highest id. Say the balance
// holds ids 0, 1 and 2 and the save names 5: the lookup fails, highest climbs from 0 to 2, and
// city 2 opens.
MapId GameSession::CityToOpen() const
{
    if (Balance->TryGetMap(data->ActiveMapId))
        return data->ActiveMapId;

    // The search works as long as Invalid sorts below the real ids. With no cities in the balance,
    // Invalid itself is returned.
    MapId highest = MapId::Invalid;
    for (const auto& [id, city] : Balance->Maps())
        highest = std::max(highest, id);
    Log::Error("The balance lacks the saved city {}. Opening {} instead.", EnumName(data->ActiveMapId),
               EnumName(highest));
    return highest;
}

// Has no exit of its own; it runs on the session's runner and ends with it.
Routine GameSession::SessionClock()
{
    // Session time starts from zero, so the flush interval below is measured from the start of
    // this session and not from total play time.
    Analytics->ResetSessionTime();
    for (;;)
    {
        co_yield WaitForRealSeconds(1);
        // Where the clock was put right is kept at once: the schedules read their stored dates by it after a kill.
        const bool leapt = DateTimeProvider::Instance().TakeLeap();
        // Each pass counts as exactly one second, however late the wait returned.
        Analytics->UpdateTotalPlayTime(1);
        Analytics->UpdateSessionTime(1);
        timePlayedAnalytics->Evaluate(Analytics->TotalTimePlayed());
        timePlayedAnalytics->EvaluateAnalyticsSessionTime(1);
        // The counter was raised above, so the first pass tests 1 and not 0. Regular flushes come
        // at 300, 600, 900 and so on, and a leap of the clock adds one at once.
        if (leapt || Analytics->SessionTimePlayed() % SecondsBetweenFlushes == 0)
            persistence.Flush(false);
    }
}

GameSaveData& GameSession::SaveData() const
{
    // The save pointer is empty until InitializeModels. AllGameData and ActiveMapId go through
    // here, so they throw just the same when asked too early.
    if (!save)
        throw InvalidOperationError("The save is still loading.");
    return save->Model;
}

// The records sit in a std::map, whose references survive inserts, so the one an open city holds
// stays valid when another city is added.
std::map<MapId, GameContextData>& GameSession::AllGameData() const
{
    return SaveData().GameContextsData;
}

MapId GameSession::ActiveMapId() const
{
    return SaveData().GameSessionData.ActiveMapId;
}

// Usable from InstantiateObjects until WhenDisposed resets the model.
ITutorialStepStateProvider& GameSession::TutorialState() const
{
    return *TutorialModel;
}

// Runs on the session's node, so the routine carries on through a change of city. Work that should
// end with a city belongs on the runner of GameContext.
RoutineHandle GameSession::StartCoroutine(Routine routine)
{
    return CoroutineRunner->StartCoroutine(std::move(routine));
}

// An empty handle is accepted, so callers can stop a routine that was not started.
void GameSession::StopCoroutine(const RoutineHandle& handle)
{
    if (handle)
        CoroutineRunner->StopCoroutine(handle);
}

void GameSession::WhenDisposed()
{
    // Null if the session ends before the save has loaded; the count was not started then.
    // Otherwise the provider must let go of the address inside the save.
    if (data != nullptr)
        DateTimeProvider::Instance().StopCount(&data->Clock);
    // Holds the notification manager of LocalNotification, so it goes before that is reset.
    NotificationIncentiveManager.Reset();
    // Was given the card database and model, so it goes before CollectibleCardManager.
    FindTobbinManager.Reset();
    timePlayedAnalytics.Reset();
    CloudSaveManager.Reset();
    if (ApplicationSession::AppTrackingTransparencyManager)
        ApplicationSession::AppTrackingTransparencyManager->ReleaseView();
    AudioModel.Reset();
    CameraManager.Reset();
    TutorialModel.Reset();
    ReviewManager.Reset();
    cloudBackupManager.Reset();
    ShopManager.Reset();
    OfferManager.Reset();
    UIManager.Reset();
    CloseGamePopupManager.Reset();
    ActiveContext.Reset();
    CollectibleCardManager.Reset();
    RemoteReward.Reset();
    LocalNotification.Reset();
    // Follows the reset of ActiveContext, whose own node is a child of this one and is destroyed
    // by the context itself.
    if (node)
        node->Destroy();

    // Remote groups and static events outlive the session, so none of its listeners may stay behind.
    MapModelFactory::ClearCache();
    NotificationPermissionManager.Reset();
    SeasonalTheme.Reset();
    MigrationFeedbackModel.Reset();
    RewardFulfillment.Reset();
    CollectibleCardBoostManager.Reset();
    AdPlacementsWrapper.Reset();
    MapModelWrapper.Reset();
    ManagementCenterWrapper.Reset();
    // The boosts, player, analytics, catalogue and balance go last, because managers reset above
    // were handed references to them.
    TimedBoostManager.Reset();
    Player.Reset();
    Analytics.Reset();
    ItemCatalog.Reset();
    Balance.Reset();
}

}
