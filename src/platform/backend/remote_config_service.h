#pragma once

#include "engine/core/record.h"
#include "engine/core/task.h"
#include "platform/services/service_error.h"

#include <map>
#include <string>

namespace Platform
{

enum class FetchStatus
{
    Success,
    Failure,
    Pending,
};

/// The codes of the `ServiceError` that a fetch fails with.
enum class FetchFailure
{
    Invalid,
    Throttled,
    Error,
};
DESCRIBE_ENUM(FetchFailure, Invalid, Throttled, Error)

enum class ValueSource
{
    /// Nobody has a value for the key.
    Static,
    Remote,
    Default,
};

struct ConfigValue
{
    std::string Text;
    ValueSource Source = ValueSource::Static;
};

/// The backend's remote configuration. A fetch only brings values to the phone; they count once they are activated.
class IRemoteConfigService
{
public:
    virtual ~IRemoteConfigService() = default;

    /// Asks the server, however fresh the values at hand are.
    virtual Engine::Task<> Fetch() = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    /// Whether that changed any value.
    virtual Engine::Task<bool> Activate() = 0;
    virtual void SetDefaults(std::map<std::string, std::string> values) = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
};

/// Fetches remote-config/<key>.json from the services folder, and keeps what it fetched in the data folder, so that a
/// start without a connection has the values of the last one.
class LocalRemoteConfig final : public Engine::Object, public IRemoteConfigService
{
public:
    Engine::Task<> Fetch() override;
    FetchStatus LastFetchStatus() const override { return status; }
    Engine::Task<bool> Activate() override;
    void SetDefaults(std::map<std::string, std::string> values) override { defaults = std::move(values); }
    ConfigValue GetValue(const std::string& key) const override;

private:
    using Values = std::map<std::string, std::string>;

    /// Empty until this run has fetched, or has read what an earlier one did.
    std::optional<Values> fetched;
    Values active;
    Values defaults;
    FetchStatus status = FetchStatus::Pending;
};

}
