#include "app/session/application_session.h"

#include "account/backend/crashlytics_manager.h"
#include "account/backend/firebase_manager.h"
#include "account/signin/facebook_auth_handler.h"
#include "account/signin/firebase_auth_handler.h"
#include "account/signin/user.h"
#include "account/signin/user_auth_handler.h"
#include "app/save/cloud_save_records.h"
#include "app/save/game_save_data.h"
#include "app/save/persistence.h"
#include "app/save/sports_save_migration.h"
#include "app/session/game_context.h"
#include "app/session/game_lifetimes.h"
#include "app/session/game_session.h"
#include "app/session/launch.h"
#include "app/session/scene_names.h"
#include "app/session/splash_screen.h"
#include "city/management/management_center.h"
#include "engine/audio/audio_source.h"
#include "engine/console/log_history.h"
#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "foundation/ads/ad_manager_interface.h"
#include "foundation/notifiers/application_pause_notifier.h"
#include "foundation/notifiers/connection_verifier.h"
#include "foundation/persistence/persistence_file_manager.h"
#include "foundation/providers/date_time_provider.h"
#include "foundation/settings/remote_settings.h"
#include "foundation/threading/main_thread.h"
#include "foundation/timers/coroutine_runner.h"
#include "foundation/versions/version_info.h"
#include "platform/phone/application.h"
#include "services/ads/mediation_provider.h"
#include "services/analytics/ads_analytics_settings.h"
#include "services/analytics/analytics_context.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/attribution_manager.h"
#include "services/consent/tracking_manager.h"
#include "services/social/social_manager.h"
#include "ui/settings/game_settings_model.h"

namespace Fennowick
{

namespace SaveFolder = Velmora::Persistence::PersistenceFileManager;

namespace
{

/// How long a quit waits for a disk that does not answer.
constexpr double QuitPatienceSeconds = 30;

Subscriptions listeners;
Subscription connectionRestore;
Subscription sceneUnload;
/// True from the moment a session is built until a reload begins to take it down.
bool canReload = false;
/// How many frames a city that has reported a failure gets to open even so: ten times what a whole opening takes. Every
/// step of one comes in the frame after the one before it, since none waits for a worker.
constexpr int64_t OpeningPatienceFrames = 30;

/// Held while a city opens; see `WatchCityOpening`.
Subscription openingFailure;
Subscription openingEnd;
Subscription openingPatience;

void StopWatchingCityOpening()
{
    openingFailure = {};
    openingEnd = {};
    openingPatience = {};
}

/// The analytics events' view of the sessions, looked up again for every event.
class SessionAnalyticsContext final : public IAnalyticsContext
{
public:
    std::string Version() const override { return ApplicationSession::Version.ToString(); }
    const AnalyticsData* SavedCounters() const override { return Save() ? &Save()->AnalyticsModel : nullptr; }
    const GameContextDataMap* SavedCities() const override { return Save() ? &Save()->GameContextsData : nullptr; }
    const PlayerData* SavedPlayer() const override { return Save() ? &Save()->PlayerModel : nullptr; }

    const std::optional<GameSaveMetadata>& MetadataOf(const GameSave& save) const override { return save.Metadata; }

    bool CountsPlay() const override
    {
        const GameSession* session = GameSession::Current();
        return session && session->Analytics;
    }

    const IManagementCenterModel* OpenManagementCenter() const override
    {
        const GameSession* session = GameSession::Current();
        return session ? session->ManagementCenterWrapper->Current() : nullptr;
    }

    Singular::SingularManager* Attribution() const override { return ApplicationSession::SingularManager.Get(); }
    FacebookManager* Social() const override { return ApplicationSession::FacebookManager.Get(); }

private:
    /// Null without a session; throws while its save is still loading.
    static const GameSaveData* Save()
    {
        const GameSession* session = GameSession::Current();
        return session ? &session->SaveData() : nullptr;
    }
};

const SessionAnalyticsContext analyticsContext;

Task<> UnloadScene(const char* name)
{
    // Held outside the reload's own frame, so that a shutdown in mid-unload cancels the reload and frees it.
    const TaskSource<> unloaded;
    sceneUnload = Scenes::UnloadAsync(name)->OnCompleted.Subscribe([unloaded] { unloaded.SetResult(); });
    return unloaded.GetTask();
}

}

Event<> ApplicationSession::OnReload;
Event<bool> ApplicationSession::OnPause;
Handle<ApplicationPauseNotifier> ApplicationSession::PauseNotifier;
Owned<IPersistence> ApplicationSession::Persistence;
SemanticVersion ApplicationSession::Version;
std::string ApplicationSession::BuildNumber;
Owned<User> ApplicationSession::User;
Owned<FirebaseManager> ApplicationSession::Firebase;
Owned<Singular::SingularManager> ApplicationSession::SingularManager;
Owned<FacebookManager> ApplicationSession::FacebookManager;
Owned<GameSettingsModel> ApplicationSession::Settings;
Owned<ConnectionVerifier> ApplicationSession::ConnectionVerifier;
Owned<CrashlyticsManager> ApplicationSession::Crashlytics;
Owned<Ads::IAdManager> ApplicationSession::AdManager;
Owned<ATT::AppTrackingTransparencyManager> ApplicationSession::AppTrackingTransparencyManager;
Owned<IMainThread> ApplicationSession::MainThread;
Handle<AudioListener> ApplicationSession::AudioListener;
Owned<GameSession> ApplicationSession::GameSession;
bool ApplicationSession::IsQuitting = false;
Owned<Utils::IDeveloperDetectionModel> ApplicationSession::DeveloperUserDetectionModel;
// Subscribed before anything that is made on first use, so that the game ends before what it uses.
const Subscription ApplicationSession::shutdown = Frame::OnShutdown().Subscribe(ReleaseAll);

namespace
{

DeveloperHooks& TheDeveloperHooks()
{
    static DeveloperHooks hooks;
    return hooks;
}

}

bool RegisterDeveloperHooks(DeveloperHooks hooks)
{
    TheDeveloperHooks() = std::move(hooks);
    return true;
}

const DeveloperHooks& RegisteredDeveloperHooks()
{
    return TheDeveloperHooks();
}

void LaunchGame()
{
    LogHistory::Start();
    ApplicationSession::OnAppLaunch();
    if (const DeveloperHooks& developer = RegisteredDeveloperHooks(); developer.AfterFirstLoad)
        Scenes::AfterFirstLoad(developer.AfterFirstLoad);
    Scenes::LoadAsync(SceneNames::SplashScreen, LoadSceneMode::Single);
}

ATT::IAppTrackingTransparencyModel& ApplicationSession::Consent()
{
    return *AppTrackingTransparencyManager->Model;
}

void ApplicationSession::OnAppLaunch()
{
    Crashlytics = MakeOwned<CrashlyticsManager>();
    if (!AudioListener)
    {
        AudioListener = Resources::Instantiate<Engine::AudioListener>("AudioListener");
        AudioListener->GetNode().KeepAcrossScenes();
    }
    MainThread = MakeOwned<MainThreadWrapper>();
    MainThread->Initialize(false);

    SaveFolder::Initialize();
    Persistence =
        Persistence::Builder().WithoutCryptography().WithMigrations(std::make_unique<SportsSaveMigration>()).Build();
    AnalyticsManager::Instance().SetPersistence(*Persistence);
    AnalyticsManager::Instance().SetBackend([]() -> IAnalyticsBackend* { return Firebase.Get(); });
    AnalyticsManager::Instance().SetContext(analyticsContext);

    SplashScreen::SetLoadingScene(SceneNames::Loading);
    SplashScreen::IsSoundActive = Persistence->LoadSettings<GameSettingsData>().IsSoundActive;
}

Task<> ApplicationSession::Initialize()
{
    if (PauseNotifier)
        co_return;

    Version = SemanticVersion(Platform::Application::Version());
    BuildNumber = VersionInfo::LoadVersionInfo().BuildNumber;
    listeners += Platform::Application::OnQuitting.Subscribe(OnApplicationQuitting);

    Node& node = Node::Create("ApplicationSession");
    node.KeepAcrossScenes();
    PauseNotifier = node.AddComponent<ApplicationPauseNotifier>();
    listeners += PauseNotifier->OnPause.Subscribe(OnApplicationPause);

    co_await InitializeComponents();
}

Task<> ApplicationSession::InitializeComponents()
{
    // The backend asks the verifier, which only starts looking below.
    ConnectionVerifier = MakeOwned<Velmora::ConnectionVerifier>(*PauseNotifier);
    Firebase = MakeOwned<FirebaseManager>(Handle<IConnectionVerifier>(ConnectionVerifier.Get()), Crashlytics.Get(),
                                          *Persistence);
    Crashlytics->ConnectBackend(*Firebase->Crashlytics);
    if (const std::string userId = Persistence->GetLastKnownUserId().value_or(""); !userId.empty())
        Crashlytics->SetUserId(userId);
    Crashlytics->SetMetadata("game_version", Platform::Application::Version());

    ConnectionVerifier->Initialize();

    co_await RunOnWorker(RemoteSettings::Initialize);
    if (IsQuitting)
        co_return;
    AnalyticsManager::Instance().SetDeveloperSettings(RemoteDeveloperSettings::Instance());

    AppTrackingTransparencyManager = AppTrackingTransparencyManagerFactory::Create();
    if (const DeveloperHooks& developer = RegisteredDeveloperHooks(); developer.DetectDevelopers)
        DeveloperUserDetectionModel = developer.DetectDevelopers(*Firebase->Auth);
    static const AdsAnalyticsSettings adsAnalyticsSettings;
    AdManager = Ads::AdManagerFactory::Create(
        nullptr, AnalyticsManager::Instance(), adsAnalyticsSettings, Consent(),
        AppLovinProvider::AppLovinProviderFactory::Create(*ConnectionVerifier, CoroutineRunner::Instance(),
                                                          *DeveloperUserDetectionModel));
    if (ConnectionVerifier->HasConnection())
        co_await StartAdvertisements();
    else
        connectionRestore = ConnectionVerifier->OnConnectionStatusChanged.Subscribe([](bool isConnected) {
            if (!isConnected)
                return;
            connectionRestore.Unsubscribe();
            StartAdvertisements();
        });
    if (IsQuitting)
        co_return;

    Settings = MakeOwned<GameSettingsModel>(*Persistence, AdManager.Get(), Firebase->Auth.Get(), [] { Reload(); });
    User = MakeOwned<Fennowick::User>(*Settings, *Persistence, *Firebase, *ConnectionVerifier,
                                      SessionLifetimes::Instance(), GameSaveRecords::Instance());
    listeners += User->OnFirebaseAuthStateChange.Subscribe([](AuthState state) {
        if (state != AuthState::Connected)
            return;
        AnalyticsManager::Instance().Login();
        Crashlytics->SetUserId(User->FirebaseId());
    });
    SingularManager = MakeOwned<Singular::SingularManager>(Consent(), AnalyticsManager::Instance(), *AdManager);

    // The game can be played without the outside services, so none of them may hold up the start.
    Firebase->InitializeFirebase();
    FacebookManager = MakeOwned<Fennowick::FacebookManager>(Consent(), OnPause);
    User->AuthHandler->FacebookAuth->UseSocialNetwork(FacebookManager.Get());
    Log::Guard([] { FacebookManager->Initialize(); });
}

Task<> ApplicationSession::StartAdvertisements()
{
    try
    {
        if (AdManager)
            co_await AdManager->Initialize(true);
    }
    catch (const std::exception& failure)
    {
        if (!IsQuitting)
            Log::Exception(failure);
    }
}

Task<> ApplicationSession::InitializeGame()
{
    if (GameSession)
    {
        Log::Error("[ApplicationSession] Multiple GameSession initialization denied.");
        co_return;
    }

    GameSession = MakeOwned<Fennowick::GameSession>(*Persistence);
    std::string stopReason;
    std::exception_ptr failure;
    try
    {
        co_await GameSession->Initialize();
    }
    catch (const CancelledError&)
    {
        co_return; // the game was closed while it loaded
    }
    catch (const UnreadableSaveError& unreadable)
    {
        stopReason = unreadable.what();
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (!stopReason.empty())
    {
        // Playing on would put a new game in the place of the player's.
        Platform::Application::Stop(stopReason);
        co_return;
    }
    if (failure)
    {
        co_await SwitchTo::MainThread();
        Log::Exception(failure);
        HandleFailedOpening();
        co_return;
    }
    if (IsQuitting)
        co_return;
    canReload = true;
    Crashlytics->SetMetadata("loaded_version", Persistence->LoadedVersion().ToString());
}

void ApplicationSession::OnApplicationPause(bool paused)
{
    Velmora::DateTimeProvider::Instance().Away(paused);
    Persistence->Flush(false);
    if (paused)
        AnalyticsManager::Instance().PlayTime();
    Log::Guard([paused] { OnPause.Raise(paused); });

    // The listeners have noted when play stopped. Without that on disk, a game killed in the background would be paid
    // for the time played once more, as offline earnings.
    if (paused)
        Persistence->Flush(false);
}

void ApplicationSession::OnApplicationQuitting()
{
    Log::Info("Application Quitting");
    IsQuitting = true;
    canReload = false;
    GameSession.Reset();

    // A game that stopped itself leaves everything as it found it.
    if (Platform::Application::StopReason().empty())
        Persistence->Flush(false);
    // This also waits for a reload's write, during which there is no current save to flush.
    const Task<> written = SaveFolder::WhenIdle();
    if (!Threads::RunPostedWorkUntil([&] { return written.IsCompleted(); }, QuitPatienceSeconds))
        Log::Error("The save could not be written in time.");

    DisposeServices();
}

void ApplicationSession::DisposeServices()
{
    // They stay in their places, for whatever still runs before the process ends.
    if (AppTrackingTransparencyManager)
        AppTrackingTransparencyManager->Dispose();
    if (FacebookManager)
        FacebookManager->Dispose();
    if (auto* advertisements = dynamic_cast<Disposable*>(AdManager.Get()))
        advertisements->Dispose();
    if (Firebase)
        Firebase->Dispose();
    if (User)
        User->Dispose();
}

void ApplicationSession::ReleaseAll()
{
    IsQuitting = true;
    canReload = false;
    listeners.Clear();
    connectionRestore = {};
    sceneUnload = {};

    GameSession.Reset();
    DisposeServices();
    FacebookManager.Reset();
    SingularManager.Reset();
    User.Reset();
    Settings.Reset();
    AdManager.Reset();
    DeveloperUserDetectionModel.Reset();
    AppTrackingTransparencyManager.Reset();
    ConnectionVerifier.Reset();
    Firebase.Reset();
    Persistence.Reset();
    MainThread.Reset();
    Crashlytics.Reset();

    IsQuitting = false;
}

void ApplicationSession::Reload()
{
    Crashlytics->SetMetadata("game_reloaded", "true");
    // No current save means that it is being replaced or loaded. Passing that on would ask for its deletion.
    if (std::shared_ptr<GameSave> save = Persistence->GameSaveFile())
        ReloadWithNewSave(std::move(save));
    else
        Log::Warning("[ApplicationSession] Reload ignored: the game is still loading.");
}

void ApplicationSession::ReloadWithNewSave(std::shared_ptr<GameSave> gameSaveFile)
{
    ReplaceSession(std::move(gameSaveFile));
}

void ApplicationSession::WatchCityOpening()
{
    // Each step that opens a city runs under a guard that reports what escapes it, and the city waits for every step.
    // A failure reported on the main thread meanwhile may have left it shut, or may have been a part that the city
    // does without: it has a few more frames to open.
    StopWatchingCityOpening();
    openingEnd = GameContext::OnGameContextInitialized.Subscribe(StopWatchingCityOpening);
    openingFailure = Log::OnEntry().Subscribe([](const LogEntry& entry) {
        if (entry.Level != LogLevel::Exception || !Threads::IsMainThread() || openingPatience.IsSubscribed())
            return;
        const int64_t deadline = Time::FrameCount() + OpeningPatienceFrames;
        openingPatience = Frame::Join(Frame::Phase::End, [deadline] {
            if (Time::FrameCount() >= deadline)
                HandleFailedOpening();
        });
    });
}

void ApplicationSession::HandleFailedOpening()
{
    StopWatchingCityOpening();
    if (IsQuitting || !GameSession || !RemoteSettings::SetAsideRemoteValues())
        return;
    std::shared_ptr<GameSave> save = Persistence->GameSaveFile();
    if (!std::exchange(canReload, false) || !save)
    {
        // The session never stood, so the save on disk is as the player left it. What was built of it goes at once,
        // before any of it runs in a frame.
        GameSession.Reset();
        RebuildSession(false, nullptr);
    }
    else
        RebuildSession(true, std::move(save));
}

Task<> ApplicationSession::ReplaceSession(std::shared_ptr<GameSave> gameSaveFile)
{
    co_await SwitchTo::MainThread();
    if (!std::exchange(canReload, false))
    {
        Log::Warning("[ApplicationSession] Reload ignored: the game is still loading.");
        co_return;
    }
    co_await RebuildSession(true, std::move(gameSaveFile));
}

Task<> ApplicationSession::RebuildSession(bool replaceSave, std::shared_ptr<GameSave> gameSaveFile)
{
    co_await SwitchTo::MainThread();
    StopWatchingCityOpening();
    Log::Info("Reloading application");
    Scenes::Create(SceneNames::Reload);
    co_await UnloadScene(SceneNames::Main);
    GameSession.Reset();

    if (replaceSave)
        try
        {
            const Task<> replacing =
                gameSaveFile ? Persistence->Overwrite(std::move(gameSaveFile)) : Persistence->Delete();
            co_await replacing;
        }
        catch (const std::exception& failure)
        {
            // The save on disk is still whole, so the game comes back with that one.
            Log::Exception(failure);
        }
    if (IsQuitting)
        co_return;

    Log::Info("Application reloaded");
    Log::Guard([] { OnReload.Raise(); });
    Scenes::LoadAsync(SceneNames::Loading, LoadSceneMode::Single);
}

}
