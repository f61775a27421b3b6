#pragma once

#include "foundation/prelude.h"
#include "foundation/settings/remote_config_manager.h"
#include "foundation/timers/unique_coroutine.h"
#include "platform/backend/backend.h"
#include "services/analytics/firebase_manager_interface.h"

#include <atomic>
#include <memory>

namespace Velmora
{
class IConnectionVerifier;
}

namespace Fennowick
{

class CrashlyticsManager;
class FirebaseAuthHandler;
class FirebaseCloudStorage;
class FirebaseCrashlytics;
class FirebaseFirestore;
class FirebaseFunctions;
class FirebaseInstallations;
class FirebasePushNotification;
class FirebaseUserPropertyManager;
class IPersistence;

/// The game's one way to the cloud backend. It owns a facade for each service, starts them once the backend's
/// dependency check has passed, and from then on has the remote configuration fetched every hour. A failed check is not
/// tried again.
class FirebaseManager final : public Disposable, public IAnalyticsBackend, public RemoteConfig::IRemoteConfigHost
{
public:
    static constexpr float SecondsToUpdate = 3600;

    Owned<FirebaseUserPropertyManager> UserPropertyManager;
    Owned<FirebaseFunctions> Functions;
    Owned<FirebaseAuthHandler> Auth;
    Owned<FirebaseCloudStorage> Storage;
    Owned<FirebaseCrashlytics> Crashlytics;
    Owned<FirebasePushNotification> Notifications;
    Owned<FirebaseFirestore> Firestore;
    Owned<FirebaseInstallations> Installations;
    Owned<Velmora::RemoteConfig::RemoteConfigManager> RemoteConfig;

    /// The crash reporter hears the check's result, when there is one; the sign-in notes its user in the save store.
    FirebaseManager(Handle<IConnectionVerifier> connection, CrashlyticsManager* crashReports, IPersistence& persistence,
                    std::unique_ptr<Platform::IBackend> backend = std::make_unique<Platform::LocalBackend>());

    /// Nobody needs to wait for it, and it never fails.
    Task<> InitializeFirebase();

    bool Available() const override { return status == Platform::DependencyStatus::Available; }
    bool HasConnection() const override;
    void JoinTestGroup(const std::string& group) override;
    Platform::DependencyStatus DependencyStatus() const { return status; }
    bool IsCheckingDependencies() const override { return checking; }
    Platform::IBackend* App() const override { return app; }
    void LogException(const Platform::ExceptionReport& exception) override;

private:
    void WhenDisposed() override;

    void StartServices();
    void PublishResult();
    Routine FetchTimerRoutine();

    Handle<IConnectionVerifier> connection;
    CrashlyticsManager* crashReports;
    std::unique_ptr<Platform::IBackend> backend;
    Platform::IBackend* app = nullptr;
    UniqueCoroutine timerRoutine;
    std::atomic<Platform::DependencyStatus> status = Platform::DependencyStatus::UnavailableOther;
    bool checking = false;
};

}
