/*
 * Keeps the list of remote groups, runs them from start to shutdown, and finds or sets values by
 * path in a JSON document. Groups enrol as they are constructed; UseManager must supply the
 * manager before Initialize, which reads the default texts and starts the groups in the order of
 * their keys. After that each group follows the manager's activations through its own
 * subscription. Shutdown makes the groups forget their records, and Initialize may then run again.
 */
#include "foundation/settings/remote_settings.h"

#include "engine/core/frame.h"
#include "engine/resources/resources.h"

#include <algorithm>
#include <charconv>

namespace Fennowick
{
namespace
{

// Groups start, and so subscribe to the manager, in this order: "gameBalance" comes before
// "questSettings". Names must match a group's key exactly, case included; a group with an unlisted
// key sorts after the listed ones.
constexpr std::string_view OrderedKeys[] = {
    "idleRewardSettings",
    "cityBoostSettings",
    "investorRewardsSettings",
    "productionMultiplierSettings",
    "gameBalance",
    "timedGeneratorSettings",
    "tutorialStepSettings",
    "remoteConfigMetadata",
    "reviewSettings",
    "questSettings",
    "calendarSettings",
    "epicUpgradeSettings",
    "catalogSettings",
    "dailyRewardSettings",
    "currencyExchangeSettings",
    "scheduleEnabled",
    "softCurrencyOfferSettings",
    "developerSettings",
    "incomeGenerationSettings",
    "achievementSettings",
    "localNotificationPermissionSettings",
    "appTrackingTransparencySettings",
    "findTobbinSettings",
    "findTobbinRewardSettings",
    "collectibleCardSettings",
    "collectibleCardBoostSettings",
    "seasonalThemeSettings",
    "LocalNotificationSettings",
};

// The pointers in `Groups` are not owned: each group removes its own when it is destroyed.
// `Shutdown` stands last because its callback uses members that must be built before it and
// destroyed after it.
struct Registry
{
    std::vector<RemoteGroup*> Groups;
    Handle<RemoteConfig::RemoteConfigManager> Manager;
    std::atomic<bool> Initialized = false;
    Subscription Shutdown = Frame::OnShutdown().Subscribe([this] {
        Initialized = false;
        for (RemoteGroup* group : Groups)
            group->Forget();
    });
};

/// Made by the first group to enrol, whichever source file that is in.
Registry& TheRegistry()
{
    // A group's constructor calls this before it completes, so the registry is destroyed later
    // than the static groups, whose destructors still need it.
    static Registry registry;
    return registry;
}

[[noreturn]] void ThrowMissingDefault(const DefaultResource& resource)
{
    throw ContentError(
        fmt::format("There is no default text {}{}.", RemoteSettings::SettingsPathPrefix, resource.Name));
}

DefaultTexts ReadDefaultTexts()
{
    const std::string prefix(RemoteSettings::SettingsPathPrefix);
    DefaultTexts texts;
    for (const char* extension : {".json", ".txt"})
        for (const std::string& path : Resources::List(prefix.substr(0, prefix.size() - 1), extension))
        {
            const std::string name = path.substr(path.rfind('/') + 1);
            // `emplace` does not overwrite: "a/shop" and "b/shop" both give the name "shop", and
            // the second throws.
            if (!texts.emplace(name, Resources::ReadFile(prefix + path + extension).value()).second)
                throw ContentError(fmt::format("There are two default texts named {}.", name));
        }
    return texts;
}

}

RemoteGroup::RemoteGroup(std::string key) : key(std::move(key))
{
    // Just the pointer is stored: the derived part is not built yet, so no virtual method of the
    // record may be called here.
    TheRegistry().Groups.push_back(this);
}

RemoteGroup::~RemoteGroup()
{
    std::erase(TheRegistry().Groups, this);
}

void RemoteGroup::SetAutoRefresh(bool autoRefresh)
{
    // Manager() throws when there is none, but it is called just for switching on, so Forget can
    // switch off without a manager.
    fetchSubscription = autoRefresh ? Manager().OnFetchStart.Subscribe([this] { Refresh(); }) : Subscription();
}

RemoteConfig::RemoteConfigManager& RemoteGroup::Manager()
{
    const Handle<RemoteConfig::RemoteConfigManager>& manager = TheRegistry().Manager;
    if (!manager)
        throw InvalidOperationError("FirebaseManager should exist!");
    return *manager;
}

std::string RemoteGroup::DefaultText(const DefaultResource& resource)
{
    std::optional<std::string> text =
        Resources::LoadText(std::string(RemoteSettings::SettingsPathPrefix) + resource.Name);
    if (!text)
        ThrowMissingDefault(resource);
    return std::move(*text);
}

const std::string& RemoteGroup::DefaultText(const DefaultResource& resource, const DefaultTexts& texts)
{
    const auto found = texts.find(resource.Name);
    if (found == texts.end())
        ThrowMissingDefault(resource);
    return found->second;
}

// With no subscribers nothing is posted, so whoever subscribes after a change must read the record
// themselves. `event` is kept by reference and must belong to this group, whose handle is what
// gets checked.
void RemoteGroup::RaiseNextFrame(Event<>& event)
{
    // By then every group has its new record, so a listener that reads two of them never sees one old and one new.
    if (event.HasSubscribers())
        Threads::PostToMainThread([self = Handle(this), &event] {
            if (self)
                event.Raise();
        });
}

const std::map<std::string, std::string> RemoteSettings::Defaults;

void RemoteSettings::UseManager(Handle<RemoteConfig::RemoteConfigManager> manager)
{
    TheRegistry().Manager = std::move(manager);
}

Task<> RemoteSettings::Initialize()
{
    // The flag is set before the texts load, so an overlapping call returns at once, without
    // waiting for the groups to be ready.
    if (TheRegistry().Initialized.exchange(true))
        co_return;
    const DefaultTexts texts = co_await LoadAllRemoteSettings();
    for (RemoteGroup* group : Groups())
        group->Start(texts);
}

Task<DefaultTexts> RemoteSettings::LoadAllRemoteSettings()
{
    return RunOnMainThread(ReadDefaultTexts);
}

bool RemoteSettings::SetAsideRemoteValues()
{
    const Handle<RemoteConfig::RemoteConfigManager>& manager = TheRegistry().Manager;
    if (!manager || !manager->SetAsideRemoteValues())
        return false;
    for (RemoteGroup* group : Groups())
        group->RestoreShipped();
    return true;
}

std::span<const std::string_view> RemoteSettings::Keys()
{
    return OrderedKeys;
}

RemoteGroup& RemoteSettings::GroupOf(std::string_view key)
{
    for (RemoteGroup* group : TheRegistry().Groups)
        if (group->Key() == key)
            return *group;
    throw KeyNotFoundError(fmt::format("No group reads the remote key {}.", key));
}

// Each pass takes one step off the path: "maps[0].loopTime" goes through "maps", "[0]" and
// "loopTime", and a step that finds nothing ends the walk with null. An empty path gives the
// document itself.
Engine::Value* RemoteSettings::ValueAt(Engine::Value& document, std::string_view path)
{
    Engine::Value* value = &document;
    while (value && !path.empty())
    {
        if (path.starts_with('.'))
            path.remove_prefix(1);
        if (path.starts_with('['))
        {
            const size_t end = path.find(']');
            if (end == std::string_view::npos)
                return nullptr;
            const std::string_view inside = path.substr(1, end - 1);
            size_t index = 0;
            const auto [last, error] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
            // Brackets hold an index for an array or a member name for an object: "[2]" on an
            // object looks up the member "2", and "[gold]" on an array gives null.
            if (value->IsArray() && error == std::errc() && last == inside.data() + inside.size())
                value = index < value->Items().size() ? &value->Items()[index] : nullptr;
            else
                value = value->IsObject() ? value->Find(inside) : nullptr;
            path.remove_prefix(end + 1);
            continue;
        }
        const size_t end = std::min(path.find('.'), path.find('['));
        value = value->IsObject() ? value->Find(path.substr(0, end)) : nullptr;
        // For the last name `end` is npos, and removing more than the view holds is undefined,
        // hence the cap.
        path.remove_prefix(std::min(end, path.size()));
    }
    return value;
}

bool RemoteSettings::SetAt(Engine::Value& document, std::string_view path, Engine::Value value)
{
    const size_t last = path.find_last_of(".[");
    if (last != std::string_view::npos && path[last] == '[')
    {
        // A path ending in brackets replaces an existing value and adds none: "maps[3]" in an
        // array of three returns false.
        Engine::Value* item = ValueAt(document, path);
        if (item)
            *item = std::move(value);
        return item;
    }
    const size_t start = last == std::string_view::npos ? 0 : last + 1;
    // For "maps[0].loopTime" the parent is "maps[0]". A missing parent is not created.
    Engine::Value* parent = start == 0 ? &document : ValueAt(document, path.substr(0, last));
    if (!parent || !parent->IsObject())
        return false;
    parent->Set(path.substr(start), std::move(value));
    return true;
}

std::vector<RemoteGroup*> RemoteSettings::Groups()
{
    std::vector<RemoteGroup*> groups = TheRegistry().Groups;
    // For an unlisted key `find` returns the end of the array, which sorts last; the stable sort
    // keeps such groups in the order they enrolled.
    std::ranges::stable_sort(groups, {},
                             [](const RemoteGroup* group) { return std::ranges::find(OrderedKeys, group->Key()); });
    return groups;
}

}
