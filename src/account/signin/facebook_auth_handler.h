#pragma once

#include "account/signin/facebook_profile.h"
#include "account/signin/social_auth_handler.h"
#include "foundation/timers/event_awaiter.h"

namespace Fennowick
{

class FacebookManager;

/// The sign-in with the social network. It never signs in by itself, and fetches the player's profile after a sign-in.
class FacebookAuthHandler final : public BaseSocialAuthHandler
{
public:
    /// True when a profile has arrived; false on every state but Connected, once there has been one.
    Event<bool> OnLocalUserAvailable;
    /// From the last query that succeeded; never cleared.
    std::shared_ptr<const Facebook::LocalFacebookUser> LocalUser;

    FacebookAuthHandler(FirebaseAuthHandler& backend, const IConnectionVerifier& connection);

    /// The social network's service, which the start-up makes after the user. Until then a sign-in does not wait for
    /// it to start.
    void UseSocialNetwork(Handle<FacebookManager> service) { network = std::move(service); }

    /// Empty without a session.
    static std::string FacebookId();

    bool AutoSignIn() const override { return false; }
    void SetAutoSignIn(bool) override {}

private:
    void SetState(AuthState value) override;
    Task<bool> Authenticate() override;
    Task<> FetchLocalUserProfile();

    Handle<FacebookManager> network;
    std::optional<EventAwaiter> facebookReadyAwaiter;
};

}
