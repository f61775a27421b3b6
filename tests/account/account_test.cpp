/*
 * Assembles the process-wide account services in dependency order and drives them through
 * launches, relaunches and changes of account. A start only sets the backend's initialization
 * going, so a test that needs a signed-in user has to let frames pass before it looks at the
 * services.
 */
#include "account/account_test.h"

#include "account/backend/crashlytics_manager.h"
#include "app/save/cloud_save_records.h"
#include "app/session/game_lifetimes.h"
#include "engine/core/frame.h"
#include "foundation/notifiers/connection_verifier.h"
#include "foundation/persistence/persistence_interface.h"
#include "foundation/timers/coroutine_runner.h"
#include "platform/phone/application.h"
#include "platform/services/services_folder.h"

using namespace Fennowick;

AccountTest::~AccountTest()
{
    Frame::Shutdown();
}

void AccountTest::Start()
{
    App::OnAppLaunch();
    App::Version = SemanticVersion(Platform::Application::Version());
    Finish(App::Persistence->Load(App::Version, false));
    App::ConnectionVerifier = MakeOwned<ConnectionVerifier>(CoroutineRunner::Instance());
    App::Firebase = MakeOwned<FirebaseManager>(Handle<IConnectionVerifier>(App::ConnectionVerifier.Get()),
                                               App::Crashlytics.Get(), *App::Persistence);
    App::Crashlytics->ConnectBackend(*App::Firebase->Crashlytics);
    App::ConnectionVerifier->Initialize();
    App::User = MakeOwned<User>(settings, *App::Persistence, *App::Firebase, *App::ConnectionVerifier,
                                SessionLifetimes::Instance(), GameSaveRecords::Instance());
    // Subscribed before the backend is initialized, so that published misses no state raised on
    // the way.
    subscriptions +=
        App::User->OnFirebaseAuthStateChange.Subscribe([this](AuthState state) { published.push_back(state); });
    App::Firebase->InitializeFirebase();
}

void AccountTest::StartAndSettle()
{
    Start();
    Settle();
}

void AccountTest::Relaunch(std::string_view phoneName)
{
    // The old process ends before the phone restarts, and published is emptied so that states of
    // the two launches do not mix.
    Frame::Shutdown();
    phone.Restart(phoneName);
    published.clear();
    Start();
}

void AccountTest::SwitchAccount(const std::string& account)
{
    settings.TogglePlatformAutoLogin(false);
    Settle();
    // The account changes while nobody is signed in, so the sign-in that follows meets the new
    // one.
    phone.SetConditions(Value::Object({{"account", account}}).ToJson());
    settings.TogglePlatformAutoLogin(true);
    Settle();
}

void AccountTest::SignInSocially()
{
    Finish(Social().SignIn(true));
    Games().SignOut(false);
    Settle();
}
