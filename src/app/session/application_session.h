#pragma once

#include "foundation/persistence/game_save_file.h"
#include "foundation/prelude.h"
#include "foundation/versions/semantic_version.h"

#include <memory>
#include <string>

namespace Engine
{
class AudioListener;
}

namespace Velmora
{
class ApplicationPauseNotifier;
class ConnectionVerifier;

namespace Ads
{
class IAdManager;
}
namespace ATT
{
class AppTrackingTransparencyManager;
class IAppTrackingTransparencyModel;
}
namespace Singular
{
class SingularManager;
}
namespace Threading
{
class IMainThread;
}
namespace Utils
{
class IDeveloperDetectionModel;
}
}

namespace Fennowick
{

class CrashlyticsManager;
class FacebookManager;
class FirebaseManager;
class GameSession;
class GameSettingsModel;
class IPersistence;
class User;

/// The process: the services that outlive every reload, and the steps that start, pause, reload and end the game.
/// A service tests false until start-up has made it. Only this class assigns them, and only on the main thread.
class ApplicationSession
{
public:
    /// A reload has replaced the save and is about to bring the loading scene back.
    static Event<> OnReload;
    /// True on going to the background, false on coming back. What listeners write into the save on a pause is flushed.
    static Event<bool> OnPause;

    static Handle<ApplicationPauseNotifier> PauseNotifier;
    static Owned<IPersistence> Persistence;
    static SemanticVersion Version;
    static std::string BuildNumber;
    static Owned<Fennowick::User> User;
    static Owned<FirebaseManager> Firebase;
    static Owned<Singular::SingularManager> SingularManager;
    static Owned<Fennowick::FacebookManager> FacebookManager;
    static Owned<GameSettingsModel> Settings;
    static Owned<Velmora::ConnectionVerifier> ConnectionVerifier;
    static Owned<CrashlyticsManager> Crashlytics;
    static Owned<Ads::IAdManager> AdManager;
    static Owned<ATT::AppTrackingTransparencyManager> AppTrackingTransparencyManager;
    static Owned<Threading::IMainThread> MainThread;
    static Handle<Engine::AudioListener> AudioListener;
    /// Empty before the first session, and while a reload replaces it.
    static Owned<Fennowick::GameSession> GameSession;
    static bool IsQuitting;
    static Owned<Utils::IDeveloperDetectionModel> DeveloperUserDetectionModel;

    /// The tracking-consent manager's model.
    static ATT::IAppTrackingTransparencyModel& Consent();

    /// What must exist before the first scene: the crash reporter, the save store and the splash's settings.
    static void OnAppLaunch();
    /// Starts the services; after the first time it does nothing. An outside service that fails to start is logged and
    /// passed over, while any other failure fails the task.
    static Task<> Initialize();
    /// Builds the game session, once the scene "Main" is loaded.
    static Task<> InitializeGame();

    /// Writes the running save back and builds everything anew from it.
    static void Reload();
    /// The same with another save; null starts a new game. From any thread. Until a session stands, both are ignored.
    static void ReloadWithNewSave(std::shared_ptr<GameSave> gameSaveFile);

    /// A city begins to open. If it reports a failure and is not open a few frames later, or if the session fails to
    /// build, while groups hold remote values, those values are dropped and the game opens again with the ones it ships
    /// with: no value from outside can keep the city shut.
    static void WatchCityOpening();

private:
    static Task<> InitializeComponents();
    static Task<> StartAdvertisements();
    static Task<> ReplaceSession(std::shared_ptr<GameSave> gameSaveFile);
    /// Builds the game anew: from the save on disk, after replacing it with this one when asked to, or deleting it
    /// when this one is null.
    static Task<> RebuildSession(bool replaceSave, std::shared_ptr<GameSave> gameSaveFile);
    static void HandleFailedOpening();
    static void OnApplicationPause(bool paused);
    static void OnApplicationQuitting();
    static void DisposeServices();
    static void ReleaseAll();

    static const Subscription shutdown;
};

}
