#pragma once

#include "account/signin/authenticators.h"

#include <memory>

namespace Velmora
{
class IConnectionVerifier;
}

namespace Fennowick
{

class FirebaseAuthHandler;
class IGameSettingsModel;

/// Keeps the sign-in state of one identity provider, and signs in and out one operation at a time. The backend's
/// session follows it. A failed sign-in switches the automatic one off, so that the player is not asked again and
/// again.
class BaseSocialAuthHandler : public Disposable, public ISocialAuthProvider
{
public:
    Fennowick::SocialPlatform SocialPlatform() const override { return authenticator->SocialPlatform(); }
    AuthState State() override;
    Task<FirebaseAuthToken> GetAuthTokenAsync() override { return authenticator->GetAuthTokenAsync(); }
    Task<bool> SignIn(bool userRequested) override;
    void SignOut(bool userRequested) override { SignOutInTurn(userRequested); }

    virtual void SetAutoSignIn(bool value) = 0;
    /// Signs in if `AutoSignIn` is on.
    Task<bool> HandleAutoSignIn();

protected:
    /// The backend's session follows this sign-in's.
    BaseSocialAuthHandler(std::unique_ptr<IAuthenticator> authenticator, FirebaseAuthHandler& backend,
                          const IConnectionVerifier& connection);

    virtual void SetState(AuthState value);
    /// The provider's part of a sign-in.
    virtual Task<bool> Authenticate();

private:
    Task<bool> Connect(bool userRequested);
    Task<> SignOutInTurn(bool userRequested);

    std::unique_ptr<IAuthenticator> authenticator;
    FirebaseAuthHandler& backend;
    const IConnectionVerifier& connection;
    AsyncLock authSemaphore;
    AuthState authState = AuthState::Disconnected;
};

/// The sign-in with the phone's games service. The player's control for it is the switch in the settings.
class DevicePlatformAuthHandler final : public BaseSocialAuthHandler
{
public:
    DevicePlatformAuthHandler(
        IGameSettingsModel& settings, FirebaseAuthHandler& backend, const IConnectionVerifier& connection,
        std::unique_ptr<IAuthenticator> authenticator = std::make_unique<PlayGamesAuthenticator>());

    bool AutoSignIn() const override;
    void SetAutoSignIn(bool value) override;

private:
    void OnPlatformAutoLoginChange(bool state);

    IGameSettingsModel& settings;
};

}
