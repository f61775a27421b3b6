/*
 * Turns each provider's own sign-in into the common AuthenticationResponse and its proof of
 * identity into a FirebaseAuthToken. The token carries either a provider credential, built by
 * TokenOf, or a custom token fetched from the backend's functions. Every question about the
 * session goes to the provider's singleton, so the answers follow changes made elsewhere.
 */
#include "account/signin/authenticators.h"

#include "account/backend/firebase_functions.h"
#include "platform/games/games_service.h"

namespace Fennowick
{
using Platform::IGamesService;
using Platform::ISocialLogin;

namespace
{

Task<FirebaseAuthToken> TokenOf(Platform::Issuer provider, std::string secret)
{
    return TaskFromResult(FirebaseAuthToken{.Credential = Platform::Credential{provider, std::move(secret)}});
}

}

PlayGamesAuthenticator::PlayGamesAuthenticator()
{
    // The server code has to be requested here, since GetAuthTokenAsync later sends that code as
    // the secret.
    IGamesService::Instance().Initialize(/*requestServerAuthCode*/ true);
}

bool PlayGamesAuthenticator::Authenticated() const
{
    return IGamesService::Instance().IsAuthenticated();
}

Task<AuthenticationResponse> PlayGamesAuthenticator::SignInAsync()
{
    if (Authenticated())
        return TaskFromResult(AuthenticationResponse{.Success = true});

    const TaskSource<AuthenticationResponse> response;
    // The callback holds its own copy of the source, as the local one is gone once this method
    // returns.
    IGamesService::Instance().Authenticate([response](bool success, const std::string& message) {
        // A cancellation is recognised by the message text alone, so other wording would count as
        // an ordinary failure.
        response.SetResult(
            AuthenticationResponse{success, message, message.find("Authentication canceled") != message.npos});
    });
    return response.GetTask();
}

Task<FirebaseAuthToken> PlayGamesAuthenticator::GetAuthTokenAsync()
{
    const std::string code = IGamesService::Instance().ServerAuthCode();
    if (code.empty() && Authenticated())
        throw InvalidOperationError(
            "The player is signed in to the games service, but it gave no server authorisation code.");
    return TokenOf(Platform::Issuer::GamesService, code);
}

void PlayGamesAuthenticator::SignOut()
{
    IGamesService::Instance().SignOut();
}

Task<FirebaseAuthToken> ObsoleteGameCenterAuthenticator::GetAuthTokenAsync()
{
    std::string playerId = IGamesService::Instance().LocalUserId();
    // Every colon is dropped, so "G:123" is sent as "G123". Credential stays empty in the token,
    // which makes FirebaseAuthHandler use the custom token.
    std::erase(playerId, ':');
    FirebaseAuthToken token;
    token.CustomAuthToken = co_await functions.GetCustomAuthenticationLoginToken(playerId);
    co_return token;
}

bool FacebookAuthenticator::Authenticated() const
{
    return ISocialLogin::Instance().IsLoggedIn();
}

Task<Platform::SocialLoginResult> FacebookAuthenticator::LoginWithReadPermissions() const
{
    return ISocialLogin::Instance().LogInWithReadPermissions(Permissions);
}

Task<AuthenticationResponse> FacebookAuthenticator::SignInAsync()
{
    AuthenticationResponse response;
    // A failed login becomes a response with Success false and the reason in Message, so callers
    // need not catch it.
    try
    {
        const Platform::SocialLoginResult result = co_await LoginWithReadPermissions();
        // Asked of the network, not of the result: backing out leaves an earlier session standing.
        response = {ISocialLogin::Instance().IsLoggedIn(), result.Error, result.Cancelled};
    }
    catch (const std::exception& failure)
    {
        Log::Error("Failed to authenticate with Facebook");
        Log::Exception(failure);
        response.Message = failure.what();
    }
    co_return response;
}

Task<FirebaseAuthToken> FacebookAuthenticator::GetAuthTokenAsync()
{
    const auto& session = ISocialLogin::Instance().CurrentAccessToken();
    // This is no coroutine, so the error leaves the call itself and not a task.
    if (!session)
        throw InvalidOperationError("There is no session with the social network.");
    return TokenOf(Platform::Issuer::SocialNetwork, session->Token);
}

void FacebookAuthenticator::SignOut()
{
    ISocialLogin::Instance().LogOut();
}

}
