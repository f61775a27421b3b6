#include "account/signin/user_auth_handler.h"

#include "account/backend/firebase_manager.h"
#include "account/signin/firebase_auth_handler.h"
#include "app/session/application_session.h"
#include "foundation/notifiers/connection_verifier.h"
#include "foundation/timers/coroutine_runner.h"

namespace Fennowick
{
namespace
{

constexpr float KeepAliveSeconds = 60;

}

UserAuthHandler::UserAuthHandler(IGameSettingsModel& settings)
    : FacebookAuth(MakeOwned<FacebookAuthHandler>()), PlatformAuth(MakeOwned<DevicePlatformAuthHandler>(settings)),
      keepAliveRoutine(CoroutineRunner::Instance())
{
}

void UserAuthHandler::WhenDisposed()
{
    keepAliveRoutine.Dispose();
    FacebookAuth->Dispose();
    PlatformAuth->Dispose();
}

void UserAuthHandler::HandleAutoSignIn()
{
    if (!keepAliveRoutine.IsRunning())
    {
        subscriptions += ApplicationSession::ConnectionVerifier->OnConnectionStatusChanged.Subscribe(
            [this] { RestoreConnection(); });
        keepAliveRoutine.Start(KeepAlive());
    }
    SignInAtStart();
}

void UserAuthHandler::SignOutFromAll(bool userRequested)
{
    FacebookAuth->SignOut(userRequested);
    PlatformAuth->SignOut(userRequested);
}

Task<> UserAuthHandler::SignInAtStart()
{
    co_await PlatformAuth->HandleAutoSignIn();
    co_await FacebookAuth->HandleAutoSignIn();
}

Task<> UserAuthHandler::RestoreConnection()
{
    if (!ApplicationSession::ConnectionVerifier->HasConnection())
        co_return;

    if (!PlatformAuth->Authenticated() && PlatformAuth->AutoSignIn())
    {
        Log::Info("Restoring connection to Platform");
        co_await PlatformAuth->SignIn(false);
    }
    if (!FacebookAuth->Authenticated() && FacebookAuth->AutoSignIn())
    {
        Log::Info("Restoring connection to Facebook");
        co_await FacebookAuth->SignIn(false);
    }

    FirebaseAuthHandler& backend = *ApplicationSession::Firebase->Auth;
    if (PlatformAuth->Authenticated())
        backend.SignInAsync(*PlatformAuth);
    else if (FacebookAuth->Authenticated())
        backend.SignInAsync(*FacebookAuth);
}

Routine UserAuthHandler::KeepAlive()
{
    const Wait aMinute = WaitForSeconds(KeepAliveSeconds);
    for (;;)
    {
        co_yield aMinute;
        RestoreConnection();
    }
}

}
