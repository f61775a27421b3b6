#pragma once

#include "engine/core/task.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform
{

/// A session with the social network. The token must never reach a log.
struct SocialAccessToken
{
    std::string Token;
    std::string UserId;
    std::vector<std::string> Permissions;
};

struct SocialLoginResult
{
    bool Cancelled = false;
    std::string Error; // empty when there is none
};

struct SocialQueryResult
{
    std::string RawResult; // JSON
    std::string Error;     // empty when there is none
};

/// The social network's login and profile query. Main thread only.
class ISocialLogin
{
public:
    /// The local one. Its people are the accounts that conditions.json names.
    static ISocialLogin& Instance();

    virtual ~ISocialLogin() = default;

    virtual const std::optional<SocialAccessToken>& CurrentAccessToken() const = 0;
    bool IsLoggedIn() const { return CurrentAccessToken().has_value(); }

    virtual Engine::Task<SocialLoginResult> LogInWithReadPermissions(std::vector<std::string> permissions) = 0;
    virtual void LogOut() = 0;
    /// Only "me" can be asked for. Friends are listed if the player has allowed it.
    virtual Engine::Task<SocialQueryResult> Get(std::string query) = 0;

    /// What the cloud storage asks before it hands out somebody else's record.
    virtual bool IsFriend(const std::string& userId) const = 0;
};

}
