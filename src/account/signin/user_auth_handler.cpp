/*
 * Starts the two social sign-ins, repeats them while the app runs, and asks the backend to follow.
 * HandleAutoSignIn begins the first round and the minute's routine; that routine and each
 * connection change lead to RestoreConnection.
 */
#include "account/signin/user_auth_handler.h"

#include "account/signin/firebase_auth_handler.h"
#include "foundation/notifiers/connection_verifier.h"
#include "foundation/timers/coroutine_runner.h"

namespace Fennowick
{
namespace
{

constexpr float KeepAliveSeconds = 60;

}

UserAuthHandler::UserAuthHandler(IGameSettingsModel& settings, FirebaseAuthHandler& backend,
                                 IConnectionVerifier& connection)
    : FacebookAuth(MakeOwned<FacebookAuthHandler>(backend, connection)),
      PlatformAuth(MakeOwned<DevicePlatformAuthHandler>(settings, backend, connection)), backend(backend),
      connection(connection), keepAliveRoutine(CoroutineRunner::Instance())
{
}

void UserAuthHandler::WhenDisposed()
{
    // Stopped first, so that no further round starts on sign-ins that are being disposed.
    keepAliveRoutine.Dispose();
    FacebookAuth->Dispose();
    PlatformAuth->Dispose();
}

void UserAuthHandler::HandleAutoSignIn()
{
    // A repeated call signs in again but adds no second subscription or routine.
    if (!keepAliveRoutine.IsRunning())
    {
        subscriptions += connection.OnConnectionStatusChanged.Subscribe([this] { RestoreConnection(); });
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
    // One after the other, and the second is tried even when the first returns false.
    co_await PlatformAuth->HandleAutoSignIn();
    co_await FacebookAuth->HandleAutoSignIn();
}

Task<> UserAuthHandler::RestoreConnection()
{
    if (!connection.HasConnection())
        co_return;

    // A failed sign-in switches AutoSignIn off, so it is not repeated every minute.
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

    // Asked for in every round, even when no social sign-in was needed, so a backend session that
    // was missed earlier gets another chance.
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
        // The wait comes first, since SignInAtStart covers the start. The loop has no end of its
        // own and runs until the routine is disposed.
        co_yield aMinute;
        RestoreConnection();
    }
}

}
