/*
 * Runs the backend's dependency check, starts the service facades when it passes, and tells the
 * rest of the game the result. The constructor builds the facades, InitializeFirebase awaits the
 * check, and PublishResult ends it on success, failure or disposal alike. The facades share the
 * status through Available(), so it is set before they are started and withdrawn before they are
 * disposed.
 */
#include "account/backend/firebase_manager.h"

#include "account/backend/crashlytics_manager.h"
#include "account/backend/firebase_cloud_storage.h"
#include "account/backend/firebase_crashlytics.h"
#include "account/backend/firebase_firestore.h"
#include "account/backend/firebase_functions.h"
#include "account/backend/firebase_push_notification.h"
#include "account/signin/firebase_auth_handler.h"
#include "foundation/notifiers/connection_verifier.h"
#include "foundation/persistence/persistence_interface.h"
#include "foundation/settings/remote_config_manager.h"
#include "foundation/settings/remote_settings.h"
#include "foundation/timers/coroutine_runner.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/firebase_user_property_manager.h"

namespace Fennowick
{

constexpr std::chrono::minutes AnalyticsSessionTimeout{30};

FirebaseManager::FirebaseManager(Handle<IConnectionVerifier> connection, CrashlyticsManager* crashReports,
                                 IPersistence& persistence, std::unique_ptr<Platform::IBackend> backendToUse)
    : connection(std::move(connection)), crashReports(crashReports), backend(std::move(backendToUse)),
      timerRoutine(CoroutineRunner::Instance())
{
    // The facades are built before the check has run, so Available() is false for them at this
    // point. The calls below use the backend member, because the parameter has been moved from.
    UserPropertyManager = MakeOwned<FirebaseUserPropertyManager>(*this, backend->Analytics());
    Functions = MakeOwned<FirebaseFunctions>(*this);
    Auth = MakeOwned<FirebaseAuthHandler>(*this, persistence);
    Storage = MakeOwned<FirebaseCloudStorage>();
    Crashlytics = MakeOwned<FirebaseCrashlytics>(*this, backend->CrashReporter());
    Notifications = MakeOwned<FirebasePushNotification>(*this);
    Firestore = MakeOwned<FirebaseFirestore>(*this);
    Installations = MakeOwned<FirebaseInstallations>(*this);
    RemoteConfig = MakeOwned<Velmora::RemoteConfig::RemoteConfigManager>(*this, backend->RemoteConfig());
    RemoteSettings::UseManager(Handle(RemoteConfig.Get()));
}

bool FirebaseManager::HasConnection() const
{
    return connection && connection->HasConnection();
}

void FirebaseManager::JoinTestGroup(const std::string& group)
{
    AnalyticsManager::Instance().TestGroup(group);
}

Task<> FirebaseManager::InitializeFirebase()
{
    checking = true;
    try
    {
        status = co_await backend->CheckAndFixDependencies();
        if (Available())
            StartServices();
        else
        {
            Log::Error("Failed to fix firebase dependencies. Status={}", EnumName(DependencyStatus()));
            AnalyticsManager::Instance().FirebaseModuleFail(status);
        }
    }
    catch (const std::exception& failure)
    {
        // Sign-in and the queued analytics events wait for a result, so there has to be one.
        Log::Exception(failure);
        // A throw from StartServices lands here too, after the status was already Available, so
        // this takes it back before the result is published.
        status = Platform::DependencyStatus::UnavailableOther;
    }
    PublishResult();
}

void FirebaseManager::StartServices()
{
    // Set before the facades start, so that App() already answers while they do.
    app = backend.get();
    Installations->Initialize();
    // This subscribes to the log, so lines logged while the facades below start reach the crash
    // reporter as well.
    Crashlytics->Initialize();
    Auth->Initialize();
    Functions->Initialize();
    Storage->Initialize();
    Firestore->Initialize();
}

void FirebaseManager::PublishResult()
{
    if (crashReports)
        crashReports->EngineHandler.SetUserMetadata("firebase_status", EnumName(DependencyStatus()));
    // Cleared before the event, so listeners find the check finished, and a listener that disposes
    // the manager does not make WhenDisposed publish a second time.
    checking = false;
    Log::Guard([this] { OnFirebaseDependenciesResult.Raise(status); });
    // Disposal may come from a listener or may itself have led here; either way analytics and the
    // timer must not be started on a disposed manager.
    if (IsDisposed())
        return;

    if (Available())
    {
        backend->Analytics().SetCollectionEnabled(true);
        backend->Analytics().SetSessionTimeout(AnalyticsSessionTimeout);
    }
    // The routine waits before it fetches, so the first fetch is the one below and the next follow
    // after about 3600 and 7200 seconds. Both lines run after a failed check too.
    timerRoutine.Start(FetchTimerRoutine());
    RemoteConfig->FetchRemoteConfig();
}

Routine FirebaseManager::FetchTimerRoutine()
{
    for (;;)
    {
        co_yield WaitForRealSeconds(SecondsToUpdate);
        RemoteConfig->FetchRemoteConfig();
    }
}

void FirebaseManager::LogException(const Platform::ExceptionReport& exception)
{
    Crashlytics->LogException(exception);
}

void FirebaseManager::WhenDisposed()
{
    // Withdrawn first, so Available() is false while the facades are disposed, and a check cut
    // short is published as UnavailableDisabled.
    status = Platform::DependencyStatus::UnavailableDisabled;
    timerRoutine.Stop();
    // The facades stay in their places and refuse further calls.
    Functions->Dispose();
    Storage->Dispose();
    Auth->Dispose();
    Crashlytics->Dispose();
    Notifications->Dispose();
    RemoteConfig->Dispose();
    Firestore->Dispose();
    Installations->Dispose();
    UserPropertyManager->Dispose();

    // A check that is under way never resumes now, but those who wait for it still get their answer.
    if (checking)
        PublishResult();
}

}
