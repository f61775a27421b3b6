#pragma once

#include "foundation/prelude.h"
#include "platform/backend/backend.h"

namespace Fennowick
{

/// The cloud backend, as those who report to it see it.
class IFirebaseManager
{
public:
    virtual ~IFirebaseManager() = default;

    /// The dependency check has passed and the game is not quitting. Ask before touching any backend service.
    virtual bool Available() const = 0;
};

/// The backend as the analytics pipeline reaches it: events wait while its dependency check runs, and go out once it
/// has passed.
class IAnalyticsBackend : public IFirebaseManager
{
public:
    /// Raised once, on the main thread, however the check ended.
    Event<Platform::DependencyStatus> OnFirebaseDependenciesResult;

    virtual bool IsCheckingDependencies() const = 0;
    /// Null until the check has passed.
    virtual Platform::IBackend* App() const = 0;
    /// Hands the report to the backend's crash reporter.
    virtual void LogException(const Platform::ExceptionReport& exception) = 0;
};

}
