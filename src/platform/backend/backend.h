#pragma once

#include "engine/core/record.h"
#include "engine/core/task.h"
#include "platform/backend/analytics_service.h"
#include "platform/backend/crash_reporter.h"
#include "platform/backend/remote_config_service.h"

namespace Platform
{

/// Whether this phone can run the backend's services. Logs and reports carry these names, misspellings included.
enum class DependencyStatus
{
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavilableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};
DESCRIBE_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableInvalid, UnavilableMissing,
              UnavailablePermission, UnavailableUpdaterequired, UnavailableUpdating, UnavailableOther)

/// The cloud backend as the app first meets it: the check that must pass before any service is used, and the three
/// services that need no account.
class IBackend
{
public:
    virtual ~IBackend() = default;

    virtual Engine::Task<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual IRemoteConfigService& RemoteConfig() = 0;
    virtual IAnalyticsService& Analytics() = 0;
    virtual ICrashReporter& CrashReporter() = 0;
};

/// The backend on the services folder. Its check passes unless conditions.json says otherwise.
class LocalBackend final : public IBackend
{
public:
    Engine::Task<DependencyStatus> CheckAndFixDependencies() override;
    IRemoteConfigService& RemoteConfig() override { return remoteConfig; }
    IAnalyticsService& Analytics() override { return analytics; }
    ICrashReporter& CrashReporter() override { return crashReporter; }

private:
    static constexpr std::size_t CrashLogLines = 40;

    LocalRemoteConfig remoteConfig;
    LocalAnalytics analytics;
    LocalCrashReporter crashReporter{"backend", CrashLogLines};
};

}
