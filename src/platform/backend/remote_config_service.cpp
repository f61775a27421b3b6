#include "platform/backend/remote_config_service.h"

#include "engine/core/log.h"
#include "platform/files.h"
#include "platform/phone/data_folder.h"
#include "platform/safe_path.h"
#include "platform/services/answer.h"
#include "platform/services/conditions.h"
#include "platform/services/services_folder.h"

#include <algorithm>
#include <vector>

namespace Platform
{

using namespace Engine;

namespace
{

using Values = std::map<std::string, std::string>;

std::filesystem::path HeldValuesPath()
{
    return DataFolder::Path("remote-config.json");
}

/// Zero for what is no regular file, which the read that follows refuses anyway.
std::uintmax_t SizeOf(const std::filesystem::path& path)
{
    try
    {
        const std::optional<struct stat> status = Files::StatusOf(path);
        return status && S_ISREG(status->st_mode) ? static_cast<std::uintmax_t>(status->st_size) : 0;
    }
    catch (const FileError&)
    {
        return 0;
    }
}

/// Counts the values that all together would hold more than `MaxRemoteValuesBytes` with, for one line of the log.
class Budget
{
public:
    /// Whether all values together stay within the limit with this one, which is counted if they do.
    bool Fits(std::string_view key, std::uintmax_t size)
    {
        if (size <= MaxRemoteValuesBytes - total)
        {
            total += size;
            return true;
        }
        if (leftOut++ == 0)
            firstLeftOut = key;
        return false;
    }

    void Report(std::string_view where) const
    {
        if (leftOut > 0)
            Log::Warning("{} remote values {} are left out, from {} on: with them, the values would hold more than all "
                         "of them may hold together, {} bytes",
                         leftOut, where, firstLeftOut, MaxRemoteValuesBytes);
    }

private:
    std::size_t total = 0;
    int leftOut = 0;
    std::string firstLeftOut;
};

Values ReadServerValues()
{
    // In the order of their names, so that the same values count whatever order the folder lists them in.
    std::vector<std::filesystem::path> paths;
    for (const std::string& name : ServicesFolder::List("remote-config"))
        paths.push_back(ServicesFolder::Path() / "remote-config" / name);
    std::ranges::sort(paths);

    Values values;
    Budget budget;
    for (const std::filesystem::path& path : paths)
    {
        const std::string name = path.filename().string();
        if (!name.ends_with(".json") || !IsSafeName(name))
            continue;
        try
        {
            // Not even read: a value that big is no setting, and reading it could cost more than the phone has.
            const std::uintmax_t size = SizeOf(path);
            if (size > MaxRemoteValueBytes)
            {
                Log::Warning("A remote value is left out unread: {} holds {} bytes, more than {}", name, size,
                             MaxRemoteValueBytes);
                continue;
            }
            if (!budget.Fits(name, size))
                continue;
            if (std::optional<std::string> text = ServicesFolder::Read("remote-config/" + name))
                values[path.stem().string()] = std::move(*text);
        }
        catch (const std::exception& failure)
        {
            // As a server would, it leaves out what it cannot read.
            Log::Warning("A remote value is left out: {}", failure.what());
        }
    }
    budget.Report("of the server");
    return values;
}

void WriteHeldValues(const Values& values)
{
    // Built by hand, because a record's dictionary would change the case of a key.
    Value held = Value::Object();
    for (const auto& [key, text] : values)
        held.Set(key, text);
    Log::Guard([&] { Files::Replace(HeldValuesPath(), held.ToJson(2)); });
}

/// Only a cache: if it is damaged, the next fetch makes it anew.
Values ReadHeldValues()
{
    Values values;
    try
    {
        // Larger than the values may ever be kept, as an earlier version knew no limit for all of them together.
        // Another fetch makes it anew, so none of it is worth a copy set aside.
        if (const std::uintmax_t size = SizeOf(HeldValuesPath()); size > Files::MaxReadBytes)
        {
            Log::Warning("The remote values held on this phone are dropped unread: they take {} bytes", size);
            Files::Remove(HeldValuesPath());
            return values;
        }
        const Value held = Value::ParseJson(Files::ReadOrSetAside(HeldValuesPath()).value_or("{}"));
        bool tooLong = false;
        Budget budget;
        for (const Value::Member& member : held.Members())
            if (std::string text = member.Content.AsString(); text.size() > MaxRemoteValueBytes)
            {
                // As an earlier version may have kept it.
                Log::Warning("A remote value kept on this phone is left out: {} holds {} bytes, more than {}",
                             member.Key, text.size(), MaxRemoteValueBytes);
                tooLong = true;
            }
            else if (budget.Fits(member.Key, text.size()))
                values[member.Key] = std::move(text);
            else
                tooLong = true;
        budget.Report("kept on this phone");
        if (tooLong)
            WriteHeldValues(values);
    }
    catch (const std::exception& failure)
    {
        Log::Warning("The remote values held on this phone are ignored: {}", failure.what());
    }
    return values;
}

}

Task<> LocalRemoteConfig::Fetch()
{
    status = FetchStatus::Pending;
    co_await AwaitTurn();

    status = FetchStatus::Failure;
    if (const auto injected = Conditions::TakeError("remoteConfig.fetch"))
        throw ServiceError(injected->Code, injected->Message);
    if (Conditions::Offline())
        co_return;

    Values values = ReadServerValues();
    const std::scoped_lock guard(lock);
    std::erase_if(values, [&](const auto& value) {
        const auto dropped = discarded.find(value.first);
        return dropped != discarded.end() && dropped->second.contains(std::hash<std::string>{}(value.second));
    });
    if (values != fetched)
        WriteHeldValues(values);
    fetched = std::move(values);
    status = FetchStatus::Success;
}

Task<bool> LocalRemoteConfig::Activate()
{
    co_await AwaitTurn();
    if (const auto injected = Conditions::TakeError("remoteConfig.activate"))
        throw ServiceError(injected->Code, injected->Message);
    const std::scoped_lock guard(lock);
    if (!fetched)
        fetched = ReadHeldValues();
    co_return std::exchange(active, *fetched) != *fetched;
}

ConfigValue LocalRemoteConfig::GetValue(const std::string& key) const
{
    const std::scoped_lock guard(lock);
    if (const auto found = active.find(key); found != active.end())
        return {found->second, ValueSource::Remote};
    if (const auto found = defaults.find(key); found != defaults.end())
        return {found->second, ValueSource::Default};
    return {};
}

void LocalRemoteConfig::SetDefaults(std::map<std::string, std::string> values)
{
    const std::scoped_lock guard(lock);
    defaults = std::move(values);
}

void LocalRemoteConfig::Discard(const std::string& key, const std::string& text)
{
    const std::scoped_lock guard(lock);
    discarded[key].insert(std::hash<std::string>{}(text));
    if (const auto found = active.find(key); found != active.end() && found->second == text)
        active.erase(found);
    if (!fetched)
        return;
    if (const auto found = fetched->find(key); found != fetched->end() && found->second == text)
    {
        fetched->erase(found);
        WriteHeldValues(*fetched);
    }
}

}
