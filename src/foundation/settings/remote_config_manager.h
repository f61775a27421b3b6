#pragma once

#include "engine/core/record_needs.h"
#include "foundation/prelude.h"

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace Platform
{
class IRemoteConfigService;
}

namespace Velmora::RemoteConfig
{

/// What a fetch needs of the backend that holds the remote configuration, and of the game around it.
class IRemoteConfigHost
{
public:
    virtual ~IRemoteConfigHost() = default;

    /// The backend may be asked.
    virtual bool Available() const = 0;
    /// The phone is online.
    virtual bool HasConnection() const = 0;
    /// The fetched values place this player in an analytics test group.
    virtual void JoinTestGroup(const std::string& group) = 0;
};

/// Brings the backend's remote configuration into the game: activates what the backend already holds, fetches anew
/// until that succeeds, and has every group re-read its key after each activation. It keeps no values itself.
class RemoteConfigManager : public Disposable
{
public:
    /// Fetched values have become the current ones. The groups listen to this.
    Event<> OnFetchStart;
    /// Follows in the next frame, after the groups have told their own listeners.
    Event<> OnFetchApplied;

    RemoteConfigManager(IRemoteConfigHost& host, Platform::IRemoteConfigService& service);

    /// Starts a fetch run that nobody waits for. Runs may overlap; all of them end with the manager.
    void FetchRemoteConfig();
    /// Whether the latest attempt of any run succeeded.
    bool FetchSuccessfulDuringThisSession() const { return fetchSuccessful; }

    /// Nothing if the backend is unavailable, has no value of its own for the key, or has one that does not parse, that
    /// its record refuses, or that is longer than `Platform::MaxRemoteValueBytes`, which is refused unread. A refused
    /// text is logged once and dropped from the phone.
    template <class T>
    std::optional<T> TryGetValue(const std::string& key, bool succeedOnDefaultValue) const
    {
        const std::string text = ReadText(key, succeedOnDefaultValue);
        if (text.empty())
            return std::nullopt;
        if (WasRefused(key, text))
            return std::nullopt;
        std::optional<T> value = IsTooLong(key, text) ? std::nullopt : TryCastRemoteValue<T>(key, text);
        if (value)
            Take(key, text);
        else
            Refuse(key, text);
        return value;
    }

    /// The start of a text from outside, on one line and short enough for the log, with its length when it is cut.
    static std::string Excerpt(std::string_view text);

    /// For a start that failed while groups held remote values: those texts are refused from now on and dropped from
    /// the phone, so that the game can open again with the values it ships with. False when no group held one.
    bool SetAsideRemoteValues();

    template <class T>
    static std::optional<T> TryCastRemoteValue(const std::string& key, const std::string& text)
    {
        try
        {
            return text.empty() ? std::nullopt : std::optional<T>(ParseString<T>(text));
        }
        catch (const std::exception& failure)
        {
            ReportParseFailure(key, text, typeid(T), failure);
            return std::nullopt;
        }
    }

    /// Throws `FormatError`, also for the text "null": a group is never left without a record. A record that does
    /// not hold what the game needs of it is refused whole, with `UnsoundValueError`.
    template <class T>
    static T ParseString(const std::string& text)
    {
        if constexpr (std::same_as<T, bool>)
            return ParseBool(text);
        else if constexpr (std::same_as<T, int>)
            return ParseInteger(text);
        else if constexpr (std::same_as<T, std::string>)
            return text;
        else
        {
            T value = FromJson<T>(text);
            Engine::CheckNeeds(value);
            return value;
        }
    }

private:
    static bool ParseBool(const std::string& text);
    static int ParseInteger(const std::string& text);
    static void ReportParseFailure(const std::string& key, const std::string& text, const std::type_info& type,
                                   const std::exception& failure);

    /// Empty when there is nothing to take over.
    std::string ReadText(const std::string& key, bool succeedOnDefaultValue) const;
    bool WasRefused(const std::string& key, const std::string& text) const;
    /// Logs the refusal of a text that is too long to be read.
    static bool IsTooLong(const std::string& key, const std::string& text);
    void Refuse(const std::string& key, const std::string& text) const;
    void Take(const std::string& key, const std::string& text) const;

    Task<> FetchRun();
    Task<> FetchUntilSuccessful();
    void FetchAndActivateLocal();
    Task<bool> FetchAndActivateRemote();
    Task<> ActivateFetched();

    IRemoteConfigHost& host;
    Platform::IRemoteConfigService& service;
    bool fetchSuccessful = false;
    mutable std::mutex textsLock;
    /// Every text refused under each key in this run, by its hash: a server may send one again after another.
    mutable std::map<std::string, std::set<std::size_t>, std::less<>> refused;
    /// The text of each key that its group took last.
    mutable std::map<std::string, std::string, std::less<>> taken;
};

}
