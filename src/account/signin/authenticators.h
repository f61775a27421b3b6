#pragma once

#include "account/signin/social_auth_provider.h"
#include "platform/identity/social_login.h"

namespace Fennowick
{

class FirebaseFunctions;

struct AuthenticationResponse
{
    /// The provider reports the player signed in after the attempt.
    bool Success = false;
    std::string Message;
    bool UserCancelled = false;
};

/// The thin adapter to one identity provider. It keeps no state: the provider alone knows who is signed in.
class IAuthenticator
{
public:
    virtual ~IAuthenticator() = default;

    virtual bool Authenticated() const = 0;
    virtual Fennowick::SocialPlatform SocialPlatform() const = 0;
    virtual Task<AuthenticationResponse> SignInAsync() = 0;
    /// Only while signed in.
    virtual Task<FirebaseAuthToken> GetAuthTokenAsync() = 0;
    virtual void SignOut() = 0;
};

/// The phone's games service.
class PlayGamesAuthenticator : public IAuthenticator
{
public:
    PlayGamesAuthenticator();

    bool Authenticated() const override;
    Fennowick::SocialPlatform SocialPlatform() const override { return SocialPlatform::PlayGames; }
    Task<AuthenticationResponse> SignInAsync() override;
    /// Throws from the call itself when the service gives no code.
    Task<FirebaseAuthToken> GetAuthTokenAsync() override;
    void SignOut() override;
};

/// The older way from the games service to the backend, through a custom token. No handler uses it any more.
class ObsoleteGameCenterAuthenticator final : public PlayGamesAuthenticator
{
public:
    /// The backend's functions make the custom token.
    explicit ObsoleteGameCenterAuthenticator(FirebaseFunctions& functions) : functions(functions) {}

    Fennowick::SocialPlatform SocialPlatform() const override { return SocialPlatform::GameCenterObsolete; }
    Task<FirebaseAuthToken> GetAuthTokenAsync() override;

private:
    FirebaseFunctions& functions;
};

/// The social network.
class FacebookAuthenticator final : public IAuthenticator
{
public:
    const std::vector<std::string> Permissions{"user_friends"};

    bool Authenticated() const override;
    Fennowick::SocialPlatform SocialPlatform() const override { return SocialPlatform::Facebook; }
    Task<AuthenticationResponse> SignInAsync() override;
    Task<FirebaseAuthToken> GetAuthTokenAsync() override;
    void SignOut() override;

    Task<Platform::SocialLoginResult> LoginWithReadPermissions() const;
};

}
