#pragma once

#include "platform/services/conditions.h"

#include <string>

namespace Platform
{

/// A service's refusal, with the service's own number for it.
class ServiceError : public Engine::Error
{
public:
    int ErrorCode;

    ServiceError(int errorCode, const std::string& message) : Engine::Error(message), ErrorCode(errorCode) {}
};

/// Throws `Error` if the call does not get through: with `offlineCode` while offline, or as conditions.json asks.
template <class Error>
void RequireReachable(std::string_view operation, int offlineCode)
{
    if (Conditions::Offline())
        throw Error(offlineCode, "The service cannot be reached.");
    if (const auto injected = Conditions::TakeError(operation))
        throw Error(injected->Code, injected->Message);
}

}
