/*
 * Runs the fetches of the remote configuration and hands out its texts, checked and parsed. A run
 * activates what the service already holds, fetches until an attempt succeeds or the host becomes
 * unavailable, then reports the test group. Each activation raises OnFetchStart, on which the
 * groups call TryGetValue; a text then passes the refused list, the length limit and the parser,
 * and ends up in `taken` or `refused`. Both maps are guarded by `textsLock`, and
 * SetAsideRemoteValues moves texts from the first to the second.
 */
#include "foundation/settings/remote_config_manager.h"

#include "foundation/settings/remote_config_metadata.h"
#include "foundation/text/string_extensions.h"
#include "foundation/util/colors.h"
#include "platform/backend/remote_config_service.h"

#include <algorithm>
#include <charconv>

namespace Velmora::RemoteConfig
{
namespace
{

constexpr double RetrySeconds = 5;

bool IsThrottledException(const Platform::ServiceError& error)
{
    return error.ErrorCode == static_cast<int>(Platform::FetchFailure::Throttled);
}

}

RemoteConfigManager::RemoteConfigManager(IRemoteConfigHost& host, Platform::IRemoteConfigService& service)
    : host(host), service(service)
{
}

void RemoteConfigManager::FetchRemoteConfig()
{
    if (!IsDisposed())
        FetchRun();
}

// Nobody awaits a run, so exceptions from the fetch must be caught and logged here. One that
// arrives here ends the run; trying again takes a new call of FetchRemoteConfig.
Task<> RemoteConfigManager::FetchRun()
{
    if (!host.Available())
    {
        Log::Error("Remote config disabled. Firebase unavailable.");
        co_return;
    }

    try
    {
        FetchAndActivateLocal();
        co_await FetchUntilSuccessful();

        // Groups re-read their keys while OnFetchStart is being raised, so this record is already
        // the new one, although its listeners hear of it a frame later.
        const auto metadata = Fennowick::RemoteSettings::RemoteMetadata.Value();
        if (!metadata->TestGroup.value_or("").empty())
            host.JoinTestGroup(*metadata->TestGroup);
        Log::Info(StringExtensions::ToColor("Remote config applied", ColorPresets::Guacamole));
    }
    catch (const Platform::ServiceError& error)
    {
        Log::Error("Firebase error while loading RemoteConfig. ErrorCode: {}",
                   EnumName(static_cast<Platform::FetchFailure>(error.ErrorCode)));
        if (!IsThrottledException(error))
            Log::Exception(error);
    }
    catch (const std::exception& failure)
    {
        Log::Error("Error while loading RemoteConfig.");
        Log::Exception(failure);
    }
}

Task<> RemoteConfigManager::FetchUntilSuccessful()
{
    do
    {
        if (!host.HasConnection())
        {
            // In a do-while, `continue` goes to the condition, so an offline run still ends once
            // the host is unavailable.
            co_await Delay(RetrySeconds);
            continue;
        }

        Log::Info("Fetching remote config...");
        // Throttled while offline counts as a failed attempt and is retried. Throttled while
        // online, or any other service error, leaves the loop and ends the run in FetchRun.
        try
        {
            fetchSuccessful = co_await FetchAndActivateRemote();
        }
        catch (const Platform::ServiceError& error)
        {
            // The backend also answers "throttled" when the connection broke off under a fetch.
            if (!IsThrottledException(error) || host.HasConnection())
                throw;
        }
        if (!fetchSuccessful)
            co_await Delay(RetrySeconds);
    } while (!fetchSuccessful && host.Available());
}

void RemoteConfigManager::FetchAndActivateLocal()
{
    ActivateFetched();
    service.SetDefaults(Fennowick::RemoteSettings::Defaults);
}

Task<bool> RemoteConfigManager::FetchAndActivateRemote()
{
    co_await service.Fetch();
    // A fetch can finish without throwing and still not have succeeded. Nothing is activated then,
    // and the caller waits before it tries again.
    if (service.LastFetchStatus() != Platform::FetchStatus::Success)
        co_return false;
    // Awaited so that the run reports the test group of these values, not of the ones before.
    co_await ActivateFetched();
    co_return true;
}

Task<> RemoteConfigManager::ActivateFetched()
{
    try
    {
        co_await service.Activate();
        OnFetchStart.Raise();
        // Posted after Raise, during which the groups post their own notices, so this one queues
        // behind them. If the manager has ended by then, the handle is empty and nothing is
        // raised.
        Threads::PostToMainThread([self = Handle(this)] {
            if (self)
                self->OnFetchApplied.Raise();
        });
    }
    catch (const std::exception& failure)
    {
        Log::Exception(failure);
    }
}

std::string RemoteConfigManager::ReadText(const std::string& key, bool succeedOnDefaultValue) const
{
    if (!host.Available())
        return {};
    try
    {
        const Platform::ConfigValue value = service.GetValue(key);
        // The `||` binds tighter than the `?`, so either condition lets the text through.
        // TryGetValue takes an empty text for no value, so it is neither parsed nor refused.
        return succeedOnDefaultValue || value.Source == Platform::ValueSource::Remote ? value.Text : std::string();
    }
    catch (const std::exception& failure)
    {
        Log::Error("Firebase failed to get value! {}", key);
        Log::Error("Failed to get value from remote config. Key={} Value= Exception={}", key,
                   ShortTypeName(typeid(failure)));
        Log::Exception(failure);
        return {};
    }
}

bool RemoteConfigManager::WasRefused(const std::string& key, const std::string& text) const
{
    // A known hash makes TryGetValue give up before parsing, without a second log line; a text
    // with another hash under the same key is still tried.
    const std::scoped_lock lock(textsLock);
    const auto found = refused.find(key);
    return found != refused.end() && found->second.contains(std::hash<std::string>{}(text));
}

bool RemoteConfigManager::IsTooLong(const std::string& key, const std::string& text)
{
    // A text of exactly the limit passes.
    if (text.size() <= Platform::MaxRemoteValueBytes)
        return false;
    Log::Error("Refused remote value. Key={} Value={}: it holds {} bytes, more than {}", key, Excerpt(text),
               text.size(), Platform::MaxRemoteValueBytes);
    return true;
}

void RemoteConfigManager::Refuse(const std::string& key, const std::string& text) const
{
    {
        // The inner block releases the lock before Discard, so the service is not called while
        // `textsLock` is held.
        const std::scoped_lock lock(textsLock);
        refused[key].insert(std::hash<std::string>{}(text));
    }
    // Otherwise the next start would read it again, and refuse it again.
    service.Discard(key, text);
}

void RemoteConfigManager::Take(const std::string& key, const std::string& text) const
{
    const std::scoped_lock lock(textsLock);
    taken[key] = text;
}

bool RemoteConfigManager::SetAsideRemoteValues()
{
    std::map<std::string, std::string, std::less<>> held;
    {
        const std::scoped_lock lock(textsLock);
        // The swap empties `taken`, so a second call returns false unless a group has taken a text
        // since. The hashes enter `refused` under the same lock, so no thread finds a text missing
        // from both maps.
        held.swap(taken);
        for (const auto& [key, text] : held)
            refused[key].insert(std::hash<std::string>{}(text));
    }
    if (held.empty())
        return false;
    std::string keys;
    for (const auto& [key, text] : held)
    {
        service.Discard(key, text);
        keys += (keys.empty() ? "" : ", ") + key;
    }
    Log::Warning("The game did not open with the remote values of {}: it opens again without them.", keys);
    return true;
}

bool RemoteConfigManager::ParseBool(const std::string& text)
{
    const std::string_view word = StringExtensions::Trim(text);
    if (EqualsIgnoringCase(word, "true"))
        return true;
    if (EqualsIgnoringCase(word, "false"))
        return false;
    // Anything else throws instead of counting as false: " TRUE " is true, but "1" is an error.
    throw FormatError("Expected true or false.");
}

int RemoteConfigManager::ParseInteger(const std::string& text)
{
    std::string_view digits = StringExtensions::Trim(text);
    // std::from_chars accepts no plus sign, so one is removed: "+7" gives 7. "+-5" keeps its plus
    // and fails, where it would otherwise be read as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-"))
        digits.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // "12.5" stops at the dot with the number 12, and the test of `end` refuses it. An empty text,
    // or a number beyond the range of int, sets `error`.
    if (error != std::errc() || end != digits.data() + digits.size())
        throw FormatError("Expected a whole number.");
    return number;
}

void RemoteConfigManager::ReportParseFailure(const std::string& key, const std::string& text,
                                             const std::type_info& type, const std::exception& failure)
{
    // One line for the whole value, whatever was wrong with it, and never longer than a few lines of a screen.
    const bool unsound = dynamic_cast<const Engine::UnsoundValueError*>(&failure);
    Log::Error("{} remote value. Key={} Value={} TargetType={}: {}", unsound ? "Refused" : "Failed to parse", key,
               Excerpt(text), ShortTypeName(type), Excerpt(failure.what()));
}

std::string RemoteConfigManager::Excerpt(std::string_view text)
{
    constexpr int ShownUnits = 200;
    const std::string start = StringExtensions::Truncate(text, ShownUnits);
    // A control, of seven bits or of eight (U+0080 to U+009F, two bytes in UTF-8), could move or clear the screen
    // that shows the log, or start a line of its own: each shows as a space.
    std::string shown;
    shown.reserve(start.size());
    for (std::size_t at = 0; at < start.size(); ++at)
    {
        const auto letter = static_cast<unsigned char>(start[at]);
        const bool eightBitControl = letter == 0xC2 && at + 1 < start.size() &&
                                     static_cast<unsigned char>(start[at + 1]) < 0xA0 &&
                                     static_cast<unsigned char>(start[at + 1]) >= 0x80;
        if (eightBitControl)
            ++at;
        shown += letter < ' ' || letter == 0x7F || eightBitControl ? ' ' : start[at];
    }
    if (start.size() < text.size())
        shown += fmt::format("... ({} bytes)", text.size());
    return shown;
}

}
