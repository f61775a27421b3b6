#pragma once

#include "foundation/prelude.h"
#include "foundation/settings/remote_config_manager.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

// Every tunable setting lives in a remote group: a record under a fixed key, with a default that ships with the game.
// A feature declares its own group, next to the record:
//
//     namespace RemoteSettings { extern RemoteConfigObject<ShopSettings> Shop; }
//     using IShopSettings = SettingsSource<ShopSettings>;
//     using RemoteShopSettings = RemoteAdapter<RemoteSettings::Shop>;
//
// and defines it in its source file, with the name of a text under Settings/Remote/ or with a built-in value:
//
//     RemoteConfigObject<ShopSettings> RemoteSettings::Shop{"shopSettings", DefaultResource{"shop-settings"}};
//
// Its models take an `IShopSettings&`; the game hands them `RemoteShopSettings::Instance()`. A test hands them a source
// of its own, or calls `Replace` on the group, which holds until the engine shuts down at the end of the test.
namespace Fennowick
{

/// Settings as a model sees them: a record that may be replaced, as a whole, between one frame and the next.
template <class T>
class SettingsSource
{
public:
    /// Raised on the main thread after the record has changed.
    Event<> OnUpdate;

    explicit SettingsSource(T value) : current(std::make_shared<const T>(std::move(value))) {}
    virtual ~SettingsSource() = default;

    /// Safe from any thread. Keep the pointer for as long as you keep references into the record.
    std::shared_ptr<const T> Value() const
    {
        const std::scoped_lock lock(mutex);
        if (!current)
            current = MakeDefault();
        return current;
    }

    /// Reads one member of the current record: `settings->Cooldown`.
    std::shared_ptr<const T> operator->() const { return Value(); }

    /// Tells the listeners at once, unless the new record equals the old one.
    void Replace(T value)
    {
        if (Exchange(std::move(value)))
            OnUpdate.Raise();
    }

protected:
    SettingsSource() = default;

    virtual std::shared_ptr<const T> MakeDefault() const { return nullptr; }

    /// Whether anything changed. A record without `operator==` always counts as changed.
    bool Exchange(T value)
    {
        if constexpr (std::equality_comparable<T>)
            if (*Value() == value)
                return false;
        Store(std::make_shared<const T>(std::move(value)));
        return true;
    }

    void Store(std::shared_ptr<const T> value)
    {
        const std::scoped_lock lock(mutex);
        current.swap(value);
    }

private:
    mutable std::mutex mutex;
    mutable std::shared_ptr<const T> current;
};

/// Names a group's default text under Settings/Remote/, without the extension.
struct DefaultResource
{
    std::string Name;
};

/// Default texts by the name of their resource.
using DefaultTexts = std::map<std::string, std::string>;

/// What the registry knows of a group, whatever its record. A group enrols itself.
class RemoteGroup : public Object
{
public:
    explicit RemoteGroup(std::string key);
    ~RemoteGroup() override;

    const std::string& Key() const { return key; }

    /// Takes the backend's value if it has a sound one that differs; the listeners hear of it in the next frame.
    virtual void Refresh() = 0;
    /// Whether every activation of fetched values refreshes this group.
    void SetAutoRefresh(bool autoRefresh);
    /// The default that ships with the game, as the backend would hold it.
    virtual std::string ShippedText() const = 0;
    /// Takes the default that ships with the game again; the listeners hear of a change in the next frame.
    virtual void RestoreShipped() = 0;
    /// Reads a text as a value from the backend is read, and throws `FormatError` where one would be refused, or
    /// `UnsoundValueError` where it does not hold what the game needs.
    virtual void Parse(const std::string& text) const = 0;
    /// For tools: the values at and just beyond each bound that the rules of the record hold the shipped value to.
    virtual std::vector<Engine::Needs::Edge> Edges() const = 0;

    /// For the registry: reads the default, and starts following the backend.
    virtual void Start(const DefaultTexts& texts) = 0;
    /// For the registry: back to the state before `Start`.
    virtual void Forget() = 0;

protected:
    /// Throws when the application has no backend wrapper yet.
    static RemoteConfig::RemoteConfigManager& Manager();
    /// Both throw when there is no such text.
    static std::string DefaultText(const DefaultResource& resource);
    static const std::string& DefaultText(const DefaultResource& resource, const DefaultTexts& texts);

    void RaiseNextFrame(Event<>& event);

private:
    std::string key;
    Subscription fetchSubscription;
};

/// One remote group. It always has a usable record: its default, until the backend delivers one of its own.
template <class T>
class RemoteConfigObject final : public SettingsSource<T>, public RemoteGroup
{
public:
    Event<>& OnValueChange = this->OnUpdate;

    RemoteConfigObject(std::string key, DefaultResource resource)
        : RemoteGroup(std::move(key)), resource(std::move(resource))
    {
    }
    RemoteConfigObject(std::string key, T defaultValue)
        : RemoteGroup(std::move(key)), builtIn(std::make_shared<const T>(std::move(defaultValue)))
    {
    }

    void Refresh() override
    {
        std::optional<T> remote = Manager().template TryGetValue<T>(Key(), false);
        if (remote && this->Exchange(std::move(*remote)))
            RaiseNextFrame(OnValueChange);
    }

    void Start(const DefaultTexts& texts) override
    {
        this->Store(builtIn ? builtIn : ParseRecord(DefaultText(resource, texts)));
        SetAutoRefresh(true);
        Refresh();
    }

    void RestoreShipped() override
    {
        if (this->Exchange(builtIn ? *builtIn : *ParseRecord(DefaultText(resource))))
            RaiseNextFrame(OnValueChange);
    }

    void Forget() override
    {
        SetAutoRefresh(false);
        this->Store(nullptr);
    }

    std::string ShippedText() const override
    {
        if (!builtIn)
            return DefaultText(resource);
        if constexpr (std::same_as<T, bool>)
            return *builtIn ? "true" : "false";
        else if constexpr (std::same_as<T, int>)
            return std::to_string(*builtIn);
        else if constexpr (std::same_as<T, std::string>)
            return *builtIn;
        else
            return ToJson(*builtIn);
    }

    void Parse(const std::string& text) const override { ParseRecord(text); }

    std::vector<Engine::Needs::Edge> Edges() const override
    {
        std::vector<Engine::Needs::Edge> edges;
        if constexpr (Engine::Detail::Record<T>)
        {
            Engine::Needs needs;
            needs.Watch(edges);
            needs.Check(*this->Value());
        }
        return edges;
    }

private:
    static std::shared_ptr<const T> ParseRecord(const std::string& text)
    {
        return std::make_shared<const T>(RemoteConfig::RemoteConfigManager::ParseString<T>(text));
    }

    /// Tools and tests read a group without any start-up.
    std::shared_ptr<const T> MakeDefault() const override
    {
        return builtIn ? builtIn : ParseRecord(DefaultText(resource));
    }

    DefaultResource resource;
    std::shared_ptr<const T> builtIn;
};

/// A feature's view of its group.
template <auto& Group>
struct RemoteAdapter
{
    static auto& Instance() { return Group; }
};

/// The registry of all groups. It outlives reloads.
namespace RemoteSettings
{

inline constexpr std::string_view SettingsPathPrefix = "Settings/Remote/";

/// What the backend is given as its own defaults: nothing, because every group has one.
extern const std::map<std::string, std::string> Defaults;

/// The source of fetched values, which the backend hands over as it is built. While there is none, or after it has
/// ended, a group that asks for a fetched value throws.
void UseManager(Handle<RemoteConfig::RemoteConfigManager> manager);

/// Starts every group, and fails at the first whose default is missing or unsound. Later calls do nothing.
Task<> Initialize();
Task<DefaultTexts> LoadAllRemoteSettings();

/// For a start that failed while groups held remote values: those values are refused from now on and dropped from the
/// phone, and every group takes its shipped default again. False, and nothing changed, when no group held one.
bool SetAsideRemoteValues();

/// The keys that the backend may hold, in the order in which an activation refreshes their groups.
std::span<const std::string_view> Keys();
/// The groups that exist, in that order.
std::vector<RemoteGroup*> Groups();
/// The group of that key; throws `KeyNotFoundError` when there is none.
RemoteGroup& GroupOf(std::string_view key);

/// The value at a path in a JSON document, as a refusal names it ("maps[0].baseValues[2].loopTime"); null when the
/// document has no such value.
Engine::Value* ValueAt(Engine::Value& document, std::string_view path);
/// Puts a value at such a path, as a member that may be new; false when the document has no place for it.
bool SetAt(Engine::Value& document, std::string_view path, Engine::Value value);

}
}
