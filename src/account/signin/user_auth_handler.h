#pragma once

#include "account/signin/facebook_auth_handler.h"
#include "foundation/timers/unique_coroutine.h"

namespace Fennowick
{

/// Owns the two social sign-ins and decides when they happen by themselves: at the start, when the connection returns,
/// and once a minute. After each attempt the backend's session follows, preferring the games service.
class UserAuthHandler final : public Disposable
{
public:
    Owned<FacebookAuthHandler> FacebookAuth;
    Owned<DevicePlatformAuthHandler> PlatformAuth;

    /// The backend's session follows the social sign-ins; the connection's return starts them again.
    UserAuthHandler(IGameSettingsModel& settings, FirebaseAuthHandler& backend, IConnectionVerifier& connection);

    bool AnyAutoSignIn() const { return FacebookAuth->AutoSignIn() || PlatformAuth->AutoSignIn(); }

    /// Once the backend's dependency check has answered.
    void HandleAutoSignIn();
    void SignOutFromAll(bool userRequested);

private:
    void WhenDisposed() override;

    Task<> SignInAtStart();
    Task<> RestoreConnection();
    Routine KeepAlive();

    FirebaseAuthHandler& backend;
    IConnectionVerifier& connection;
    UniqueCoroutine keepAliveRoutine;
};

}
