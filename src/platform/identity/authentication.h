#pragma once

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "platform/identity/token_office.h"
#include "platform/services/service_error.h"

#include <memory>

namespace Platform
{

class AuthenticationError : public ServiceError
{
public:
    static constexpr int InvalidCredential = 4;
    static constexpr int NetworkRequestFailed = 19;
    static constexpr int NoSignedInUser = 21;

    using ServiceError::ServiceError;
};

/// Another service's word for who the player is. The secret must never reach a log.
struct Credential
{
    Issuer Provider = Issuer::GamesService;
    std::string Secret;
};

/// One session's user. Each sign-in makes a new object, also for the same account.
struct BackendUser
{
    std::string UserId;
    std::string DisplayName;
};
using BackendUserPtr = std::shared_ptr<const BackendUser>;

/// The backend's authentication service. Its tasks fail with `AuthenticationError`. Main thread only.
class IAuthentication
{
public:
    /// `CurrentUser` has changed. A sign-in announces this before its task completes.
    Engine::Event<> OnStateChanged;

    /// The local one, which keeps the last user in the data folder.
    static IAuthentication& Instance();

    virtual ~IAuthentication() = default;

    /// Brings back the last run's user, if there was one, and announces it in a later frame.
    virtual void RestoreLastUser() = 0;
    virtual BackendUserPtr CurrentUser() const = 0;

    virtual Engine::Task<BackendUserPtr> SignInWithCredential(Credential credential) = 0;
    virtual Engine::Task<BackendUserPtr> SignInWithCustomToken(std::string token) = 0;
    virtual void SignOut() = 0;
    virtual Engine::Task<> Reload(BackendUserPtr user) = 0;
    virtual Engine::Task<> Delete(BackendUserPtr user) = 0;
};

}
