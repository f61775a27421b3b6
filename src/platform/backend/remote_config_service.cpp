#include "platform/backend/remote_config_service.h"

#include "engine/core/log.h"
#include "platform/files.h"
#include "platform/phone/data_folder.h"
#include "platform/safe_path.h"
#include "platform/services/answer.h"
#include "platform/services/conditions.h"
#include "platform/services/services_folder.h"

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

Values ReadServerValues()
{
    Values values;
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator(ServicesFolder::Path("remote-config"), noFolder))
    {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".json") || !IsSafeName(name))
            continue;
        try
        {
            if (const std::optional<std::string> text = ServicesFolder::Read("remote-config/" + name))
                values[entry.path().stem().string()] = *text;
        }
        catch (const std::exception& failure)
        {
            // As a server would, it leaves out what it cannot read.
            Log::Warning("A remote value is left out: {}", failure.what());
        }
    }
    return values;
}

/// Only a cache: if it is damaged, the next fetch makes it anew.
Values ReadHeldValues()
{
    Values values;
    try
    {
        const Value held = Value::ParseJson(Files::ReadOrSetAside(HeldValuesPath()).value_or("{}"));
        for (const Value::Member& member : held.Members())
            values[member.Key] = member.Content.AsString();
    }
    catch (const std::exception& failure)
    {
        Log::Warning("The remote values held on this phone are ignored: {}", failure.what());
    }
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
    if (!fetched)
        fetched = ReadHeldValues();
    co_return std::exchange(active, *fetched) != *fetched;
}

ConfigValue LocalRemoteConfig::GetValue(const std::string& key) const
{
    if (const auto found = active.find(key); found != active.end())
        return {found->second, ValueSource::Remote};
    if (const auto found = defaults.find(key); found != defaults.end())
        return {found->second, ValueSource::Default};
    return {};
}

}
