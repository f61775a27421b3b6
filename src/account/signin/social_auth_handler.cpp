/*
 * Runs one provider's sign-in and sign-out as coroutines that take turns on a lock. A sign-in goes
 * from SignIn through Connect to Authenticate, and the backend is called once the provider has
 * succeeded; a sign-out takes the same steps down again. Both the stored state and the
 * authenticator's own answer count, and State brings the two together whenever it is read. The
 * device platform's variant keeps its automatic sign-in flag in the settings and reacts when the
 * player changes it there.
 */
#include "account/signin/social_auth_handler.h"

#include "account/signin/firebase_auth_handler.h"
#include "foundation/notifiers/connection_verifier.h"
#include "ui/settings/game_settings_model_interface.h"

namespace Fennowick
{

BaseSocialAuthHandler::BaseSocialAuthHandler(std::unique_ptr<IAuthenticator> authenticator,
                                             FirebaseAuthHandler& backend, const IConnectionVerifier& connection)
    : authenticator(std::move(authenticator)), backend(backend), connection(connection)
{
}

AuthState BaseSocialAuthHandler::State()
{
    if (authState == AuthState::Connected && !authenticator->Authenticated())
    {
        Log::Error("AuthState connected while not authenticated. Signing in.");
        // The renewed sign-in is not awaited, so this read still answers Connected. Later reads
        // give whatever state the attempt has reached.
        SignIn(false);
        return AuthState::Connected;
    }
    // The provider has restored a sign-in by itself. The field is set directly, so OnStateChange
    // is not raised for it.
    if (authState == AuthState::Disconnected && authenticator->Authenticated())
        authState = AuthState::Connected;
    return authState;
}

void BaseSocialAuthHandler::SetState(AuthState value)
{
    // The new value is stored before the event, so a listener that reads the state sees it.
    // Setting the same value twice raises nothing, which lets both Authenticate and Connect report
    // Connected.
    if (std::exchange(authState, value) != value)
        OnStateChange.Raise(value);
}

Task<bool> BaseSocialAuthHandler::HandleAutoSignIn()
{
    return AutoSignIn() ? SignIn(false) : TaskFromResult(false);
}

Task<bool> BaseSocialAuthHandler::SignIn(bool userRequested)
{
    co_await SwitchTo::MainThread();
    // A second request during an attempt gets false at once instead of queueing behind it.
    if (authState == AuthState::Connecting)
        co_return false;

    // Held until the coroutine ends, the backend's part included, so a sign-out cannot cut in
    // between the two sign-ins.
    const auto turn = co_await authSemaphore.Acquire();
    try
    {
        co_return co_await Connect(userRequested);
    }
    catch (...)
    {
        // Left at Connecting, the handler would refuse every later sign-in.
        if (authState == AuthState::Connecting)
            Log::Guard([this] { SetState(AuthState::Disconnected); });
        throw;
    }
}

Task<bool> BaseSocialAuthHandler::Connect(bool userRequested)
{
    SetState(AuthState::Connecting);
    if (userRequested)
        SetAutoSignIn(true);
    else if (!connection.HasConnection())
    {
        // Being offline does not count as a failed sign-in: the automatic one stays on, and a
        // later attempt can still succeed.
        Log::Info("Fail to log in. Internet not reachable");
        SetState(AuthState::Disconnected);
        co_return false;
    }

    bool authenticated = false;
    try
    {
        authenticated = co_await Authenticate();
    }
    catch (const std::exception& failure)
    {
        Log::Error("Error authenticating social. Social: {}", ShortTypeName(typeid(*this)));
        Log::Exception(failure);
    }
    if (!authenticated)
    {
        SetAutoSignIn(false);
        SetState(AuthState::Disconnected);
        co_return false;
    }

    // Connected has to come before the backend's call, which receives this provider: at
    // Connecting, Authenticated() would answer false. If that call throws, the provider's sign-in
    // stands, because SignIn resets only Connecting.
    SetState(AuthState::Connected);
    co_await backend.SignInAsync(*this);
    co_return true;
}

Task<bool> BaseSocialAuthHandler::Authenticate()
{
    if (authenticator->Authenticated())
        co_return true;

    const AuthenticationResponse response = co_await authenticator->SignInAsync();
    if (!response.Success)
    {
        const IAuthenticator& provider = *authenticator;
        Log::Warning("{}: Failed to log in. Social Platform: {}, Message: {}", ShortTypeName(typeid(*this)),
                     ShortTypeName(typeid(provider)), response.Message);
        if (response.UserCancelled)
            SetAutoSignIn(false);
        co_return false;
    }
    SetState(AuthState::Connected);
    co_return true;
}

Task<> BaseSocialAuthHandler::SignOutInTurn(bool userRequested)
{
    co_await SwitchTo::MainThread();
    try
    {
        const auto turn = co_await authSemaphore.Acquire();
        if (userRequested)
            SetAutoSignIn(false);
        // The provider leaves before the state changes. In the other order, a State() call in
        // between would find it still authenticated and turn the state back to Connected.
        authenticator->SignOut();
        SetState(AuthState::Disconnected);
        backend.SignOut(*this);
    }
    catch (const std::exception& failure)
    {
        // SignOut drops the task, so a failure that is not logged here would go unnoticed.
        Log::Error("Failed to await base auth sign out semaphore");
        Log::Exception(failure);
    }
}

DevicePlatformAuthHandler::DevicePlatformAuthHandler(IGameSettingsModel& settings, FirebaseAuthHandler& backend,
                                                     const IConnectionVerifier& connection,
                                                     std::unique_ptr<IAuthenticator> authenticator)
    : BaseSocialAuthHandler(std::move(authenticator), backend, connection), settings(settings)
{
    subscriptions +=
        settings.OnPlatformAutoLoginChange.Subscribe([this](bool state) { OnPlatformAutoLoginChange(state); });
}

bool DevicePlatformAuthHandler::AutoSignIn() const
{
    return settings.PlatformAutoLogin();
}

void DevicePlatformAuthHandler::SetAutoSignIn(bool value)
{
    // A change of the setting calls SignIn(true) or SignOut(true), and both come back here with
    // the same value. The comparison keeps them from toggling the setting again.
    if (value != settings.PlatformAutoLogin())
        settings.TogglePlatformAutoLogin(value);
}

void DevicePlatformAuthHandler::OnPlatformAutoLoginChange(bool state)
{
    if (state)
        SignIn(true);
    else
        SignOut(true);
}

}
