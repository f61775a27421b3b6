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
#include <optional>
#include <set>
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

/// While the disk fails to give the file, what this start changed, so that the file's own entries are not lost under
/// the defaults: an entry set, or none for one deleted. An entry that was asked for meanwhile got the default, so what
/// is set in its place may be worked out from that, as a count or a record read and written back is: the file's own
/// entry, where it has one, wins over it.
struct Unread
{
    bool ClearedAll = false;
    std::map<std::string, std::optional<Entry>> Edits;
    std::set<std::string> AskedFor;
};
std::optional<Unread> unread;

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

/// The entries, for a look at one of them.
Entries& Asked(const std::string& key)
{
    Entries& stored = Store();
    if (unread && !unread->Edits.contains(key))
        unread->AskedFor.insert(key);
    return stored;
}

template <class T>
T Get(const std::string& key, const T& defaultValue)
{
    const auto found = Asked(key).find(key);
    const T* value = found == entries.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

void Set(const std::string& key, const Entry& value)
{
    const auto [place, added] = Store().try_emplace(key, value);
    changed |= added || place->second != value;
    place->second = value;
    if (unread)
        unread->Edits[key] = value;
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

/// The file's entries, none where it is missing. What it holds that cannot be read goes aside, so that the first save
/// does not put the defaults in its place. A disk that fails throws, and leaves it as it is.
Entries ReadFile()
{
    Entries read;
    std::string damage;
    Files::ReadOrSetAside(File(), [&](const std::string& text) {
        try
        {
            Entries decoded;
            const Value document = Value::ParseJson(text);
            for (const Value::Member& member : document.Members())
                decoded[member.Key] = Decode(member.Content);
            read = std::move(decoded);
        }
        catch (const std::exception& error)
        {
            damage = error.what();
            throw;
        }
    });
    if (!damage.empty())
        Engine::Log::Error("[Preferences] The file cannot be read, so the defaults apply: {}", damage);
    return read;
}

/// Once the file can be read, it takes this start's changes.
void CatchUp()
{
    Entries merged = unread->ClearedAll ? Entries() : ReadFile();
    for (const auto& [key, edit] : unread->Edits)
    {
        if (unread->AskedFor.contains(key) && merged.contains(key))
            continue; // worked out from the default
        if (edit)
            merged[key] = *edit;
        else
            merged.erase(key);
    }
    entries = std::move(merged);
    unread.reset();
}

} // namespace

bool Preferences::HasKey(const std::string& key)
{
    return Asked(key).contains(key);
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
    if (unread)
        unread->Edits[key] = std::nullopt;
}

void Preferences::DeleteAll()
{
    Store().clear();
    changed = true;
    if (unread)
        unread = Unread{.ClearedAll = true, .Edits = {}};
}

void Preferences::Save()
{
    const Entries& stored = Store();
    if (!changed)
        return;
    try
    {
        if (unread)
            CatchUp();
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
    unread.reset();
    try
    {
        entries = ReadFile();
    }
    catch (const std::exception& error)
    {
        entries.clear();
        unread.emplace();
        Engine::Log::Error("[Preferences] The file cannot be read for now, so the defaults apply until it can: {}",
                           error.what());
    }
}

} // namespace Platform
