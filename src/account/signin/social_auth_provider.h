#pragma once

#include "platform/identity/authentication.h"
#include "ui/settings/auth_state.h"

#include <optional>

namespace Fennowick
{

/// What the backend's sign-in needs, in one of two forms. Neither may reach a log.
struct FirebaseAuthToken
{
    std::optional<Platform::Credential> Credential;
    std::string CustomAuthToken;
};

/// The sign-in with one identity provider. Main thread only.
class ISocialAuthProvider
{
public:
    Event<AuthState> OnStateChange;

    virtual ~ISocialAuthProvider() = default;

    virtual Fennowick::SocialPlatform SocialPlatform() const = 0;
    /// Reading it catches up with the provider, which may have restored or lost a sign-in by itself.
    virtual AuthState State() = 0;
    bool Authenticated() { return State() == AuthState::Connected; }
    /// Whether to sign in at the start and when the connection returns.
    virtual bool AutoSignIn() const = 0;

    virtual Task<FirebaseAuthToken> GetAuthTokenAsync() = 0;
    /// Ends after the backend's sign-in, but tells only whether the provider's succeeded.
    virtual Task<bool> SignIn(bool userRequested) = 0;
    /// Waits its turn behind a sign-in that is under way.
    virtual void SignOut(bool userRequested) = 0;
};

}
