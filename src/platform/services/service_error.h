#pragma once

#include "engine/core/errors.h"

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

} // namespace Platform
