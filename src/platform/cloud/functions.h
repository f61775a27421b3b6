#pragma once

#include "engine/core/task.h"
#include "platform/services/service_error.h"

namespace Platform
{

/// The backend's callable functions. A call fails with `ServiceError`.
class ICallableFunctions
{
public:
    /// The local ones. "getCustomAuthToken" answers with a "token" for the id of the player whom the games service has
    /// signed in, and refuses any other.
    static ICallableFunctions& Instance();

    virtual ~ICallableFunctions() = default;

    virtual Engine::Task<Engine::Value> Call(std::string name, Engine::Value argument) = 0;
};

/// Tells this installation of the app from others. Asking for the token fails with `ServiceError`.
class IInstallations
{
public:
    /// The local one, whose token lasts as long as the process.
    static IInstallations& Instance();

    virtual ~IInstallations() = default;

    virtual Engine::Task<std::string> GetToken(bool forceRefresh) = 0;
};

}
