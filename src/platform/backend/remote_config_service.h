#pragma once

#include "engine/core/record.h"
#include "engine/core/task.h"
#include "platform/services/service_error.h"

#include <cstddef>
#include <map>
#include <mutex>
#include <set>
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

/// The largest remote value that is read at all, in bytes. The largest value that ships with the game, the balance, is
/// 81 KB pretty-printed; this leaves room for a designer to give every venue of every city an upgrade row for each of
/// its 300 levels. Read into a record, a text of small arrays takes some 50 bytes of memory for each of its bytes, so a
/// value at this bound costs about 50 MB while it is read, where one of 64 MB took 4 GB.
inline constexpr std::size_t MaxRemoteValueBytes = std::size_t{1} << 20;
/// The most that all remote values together may hold, in bytes: fifty times what the game ships with. Kept on the phone
/// as JSON, where a byte may take six, this still stays within what a file of the phone may hold to be read back.
inline constexpr std::size_t MaxRemoteValuesBytes = std::size_t{8} << 20;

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
    /// Drops this text of the key wherever the phone holds it: active, fetched and kept. A later fetch that brings the
    /// same text again leaves it out; another text of the key counts as usual.
    virtual void Discard(const std::string& key, const std::string& text) = 0;
};

/// Fetches remote-config/<key>.json from the services folder, and keeps what it fetched in the data folder, so that a
/// start without a connection has the values of the last one. A value of more than `MaxRemoteValueBytes` is left out
/// unread, as is a kept one.
class LocalRemoteConfig final : public Engine::Object, public IRemoteConfigService
{
public:
    Engine::Task<> Fetch() override;
    FetchStatus LastFetchStatus() const override { return status; }
    Engine::Task<bool> Activate() override;
    void SetDefaults(std::map<std::string, std::string> values) override;
    ConfigValue GetValue(const std::string& key) const override;
    void Discard(const std::string& key, const std::string& text) override;

private:
    using Values = std::map<std::string, std::string>;

    mutable std::mutex lock;
    /// Empty until this run has fetched, or has read what an earlier one did.
    std::optional<Values> fetched;
    Values active;
    Values defaults;
    /// Every text that `Discard` dropped under each key, by its hash, for as long as the process runs.
    std::map<std::string, std::set<std::size_t>> discarded;
    FetchStatus status = FetchStatus::Pending;
};

}
