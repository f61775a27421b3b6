#include "platform/phone/preferences.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/record.h"
#include "engine/core/threads.h"
#include "platform/files.h"
#include "platform/phone/data_folder.h"

#include <bit>
#include <cmath>
#include <map>
#include <variant>

namespace Platform
{
using Engine::Value;

namespace
{

using Entry = std::variant<int, float, std::string>;
using Entries = std::map<std::string, Entry>;

Entries entries;
bool changed = false;

std::filesystem::path File()
{
    return DataFolder::Path("preferences.json");
}

Entries& Store()
{
    if (!Engine::Threads::IsMainThread())
        throw Engine::InvalidOperationError("The preferences can only be used on the main thread.");
    return entries;
}

template <class T>
T Get(const std::string& key, const T& defaultValue)
{
    const auto found = Store().find(key);
    const T* value = found == entries.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

void Set(const std::string& key, const Entry& value)
{
    const auto [place, added] = Store().try_emplace(key, value);
    changed |= added || place->second != value;
    place->second = value;
}

// A float is wrapped in an object, because JSON cannot tell 2.0 from 2. One
// that JSON cannot spell is kept as its bits.
Value Encode(const Entry& entry)
{
    if (const int* number = std::get_if<int>(&entry))
        return *number;
    if (const float* real = std::get_if<float>(&entry))
        return std::isfinite(*real) ? Value::Object({{"float", *real}})
                                    : Value::Object({{"bits", std::bit_cast<int>(*real)}});
    return std::get<std::string>(entry);
}

Entry Decode(const Value& value)
{
    if (value.IsString())
        return value.AsString();
    if (value.Find("bits"))
        return std::bit_cast<float>(Engine::ReadValue<int>(value["bits"]));
    if (value.IsObject())
        return value["float"].AsFloat();
    return Engine::ReadValue<int>(value);
}

} // namespace

bool Preferences::HasKey(const std::string& key)
{
    return Store().contains(key);
}

int Preferences::GetInt(const std::string& key, int defaultValue)
{
    return Get(key, defaultValue);
}

float Preferences::GetFloat(const std::string& key, float defaultValue)
{
    return Get(key, defaultValue);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue)
{
    return Get(key, defaultValue);
}

void Preferences::SetInt(const std::string& key, int value)
{
    Set(key, value);
}

void Preferences::SetFloat(const std::string& key, float value)
{
    Set(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value)
{
    Set(key, value);
}

void Preferences::DeleteKey(const std::string& key)
{
    changed |= Store().erase(key) != 0;
}

void Preferences::DeleteAll()
{
    Store().clear();
    changed = true;
}

void Preferences::Save()
{
    const Entries& stored = Store();
    if (!changed)
        return;
    try
    {
        Value document = Value::Object();
        for (const auto& [key, entry] : stored)
            document.Set(key, Encode(entry));
        Files::Replace(File(), document.ToJson(2) + '\n');
        changed = false;
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error("[Preferences] Failed to save: {}", error.what());
    }
}

void Preferences::Load()
{
    Store().clear();
    changed = false;
    try
    {
        // What cannot be read goes aside, so that the first save does not put the defaults in its place.
        const Value document = Value::ParseJson(Files::ReadOrSetAside(File()).value_or("{}"));
        for (const Value::Member& member : document.Members())
            entries[member.Key] = Decode(member.Content);
    }
    catch (const std::exception& error)
    {
        entries.clear();
        Engine::Log::Error("[Preferences] The file cannot be read, so the defaults apply: {}", error.what());
    }
}

} // namespace Platform
