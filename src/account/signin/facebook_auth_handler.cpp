/*
 * Adds to the common sign-in a wait for the social network to start and a query for the player's
 * profile. Authenticate starts the query after a successful sign-in and does not wait for it, so
 * the profile arrives later, through OnLocalUserAvailable.
 */
#include "account/signin/facebook_auth_handler.h"

#include "services/social/social_manager.h"

namespace Fennowick
{
namespace
{

// The field names must match those in the Describe methods of the Facebook records, which read the
// answer. At most 1000 friends are asked for, and no further page is fetched.
const std::string ProfileQuery =
    "me?fields=id,first_name,picture.height(128).width(128){url,is_silhouette,cache_key},"
    "friends.limit(1000){id,first_name,picture.height(128).width(128){url,is_silhouette,cache_key}}";

struct RequestFailedError : Error
{
    using Error::Error;
};

}

FacebookAuthHandler::FacebookAuthHandler(FirebaseAuthHandler& backend, const IConnectionVerifier& connection)
    : BaseSocialAuthHandler(std::make_unique<FacebookAuthenticator>(), backend, connection)
{
}

std::string FacebookAuthHandler::FacebookId()
{
    const auto& session = Platform::ISocialLogin::Instance().CurrentAccessToken();
    return session ? session->UserId : "";
}

void FacebookAuthHandler::SetState(AuthState value)
{
    // The base goes first, so listeners to the event below already find the new state.
    BaseSocialAuthHandler::SetState(value);
    if (value != AuthState::Connected && LocalUser)
        OnLocalUserAvailable.Raise(false);
}

Task<bool> FacebookAuthHandler::Authenticate()
{
    try
    {
        if (network && !network->Initialized())
        {
            const Task<bool> ready = facebookReadyAwaiter.emplace(network->OnInitialize).Task();
            co_await ready;
        }
        const bool authenticated = co_await BaseSocialAuthHandler::Authenticate();
        if (authenticated)
            FetchLocalUserProfile();
        co_return authenticated;
    }
    catch (const std::exception& failure)
    {
        Log::Error("Failed to authenticate with Facebook");
        Log::Exception(failure);
        SetState(AuthState::Disconnected);
        co_return false;
    }
}

Task<> FacebookAuthHandler::FetchLocalUserProfile()
{
    const Platform::SocialQueryResult answer = co_await Platform::ISocialLogin::Instance().Get(ProfileQuery);
    if (!answer.Error.empty())
    {
        Log::Error("Failed to fetch the player's Facebook profile");
        Log::Exception(RequestFailedError(answer.Error));
    }
    else if (State() == AuthState::Connected)
    {
        // The player may have signed out during the query, hence the state test above. LocalUser
        // is set before the event, so listeners can read it.
        LocalUser = std::make_shared<const Facebook::LocalFacebookUser>(
            FromJson<Facebook::LocalFacebookUser>(answer.RawResult));
        OnLocalUserAvailable.Raise(true);
    }
}

}
