#include "app/city/map_manager.h"
#include "app/save/game_save_data.h"
#include "app/session/application_session.h"
#include "app/session/game_context.h"
#include "app/session/game_session.h"
#include "city/map/map_model.h"
#include "city/venues/map_attraction_model.h"
#include "engine/core/value.h"
#include "engine/resources/resources.h"
#include "foundation/persistence/compression.h"
#include "foundation/persistence/persistence_interface.h"
#include "foundation/settings/remote_settings.h"
#include "foundation/time/date_time.h"
#include "platform/files.h"
#include "play/command.h"
#include "play/dice.h"

#include <cmath>
#include <thread>

// Words for the scripts in tools/fuzz/, which do to the game's files what disks, networks and people do.
namespace Play
{
namespace
{

using Engine::Value;
namespace Files = Platform::Files;

void CollectValues(Value& value, std::vector<Value*>& all)
{
    all.push_back(&value);
    if (value.IsArray())
        for (Value& item : value.Items())
            CollectValues(item, all);
    if (value.IsObject())
        for (Value::Member& member : value.Members())
            CollectValues(member.Content, all);
}

std::string Mutated(const std::string& text, Dice& dice);

/// Well-formed, so that it gets past the parser and reaches the models: numbers that are out of place (zero,
/// negative, huge, not finite), lists emptied or without their first entry, members missing or of another type.
void MutateValue(Value& document, Dice& dice)
{
    static const Value Numbers[] = {0,         -1,        1,         2,         7,        1000,
                                    0.5,       -1e-9,     1e30,      -20,       -1e30,    1e308,
                                    INT32_MAX, INT32_MIN, INT64_MAX, INT64_MIN, 16777217, -2147483.5};
    static const Value Texts[] = {"",
                                  "0",
                                  "-5",
                                  "NaN",
                                  "-NaN",
                                  "Infinity",
                                  "-Infinity",
                                  "1E+999999",
                                  "-1E+30",
                                  "9.9E+300",
                                  "map9",
                                  "../x",
                                  "0.0.0",
                                  "99.0.0",
                                  "9999-12-31T23:59:59Z",
                                  "0001-01-01T00:00:00"};
    static const Value Others[] = {Value(), true, false, Value::Array(), Value::Object()};

    std::vector<Value*> all;
    CollectValues(document, all);
    Value& value = *dice.Among(all);
    if (value.IsString() && value.AsString().starts_with('{'))
        value = Mutated(value.AsString(), dice);
    else if (dice.Chance(0.15f))
        value = dice.Chance(0.5f) ? dice.Among(Others) : *dice.Among(all);
    else if (value.IsObject() && !value.Members().empty())
        value.Remove(std::string(dice.Among(value.Members()).Key));
    else if (value.IsArray() && !value.Items().empty() && dice.Chance(0.4f))
        value.Append(dice.Among(value.Items()));
    else if (value.IsArray() && !value.Items().empty() && dice.Chance(0.5f))
        value.Items().erase(value.Items().begin()); // the first city, the first level, the first day
    else if (value.IsArray() && !value.Items().empty())
        value.Items().resize(dice.Below(value.Items().size()));
    else if (value.IsNumber() && dice.Chance(0.3f))
        value = -value.AsDouble(); // a price or an amount with the wrong sign
    else
        value = value.IsString() ? dice.Among(Texts) : dice.Among(Numbers);
}

std::string MutatedBytes(std::string bytes, Dice& dice)
{
    const size_t at = dice.Below(bytes.size() + 1);
    switch (dice.Below(4))
    {
    case 0: return bytes.substr(0, at);
    case 1: return bytes.erase(at, 1 + dice.Below(40));
    case 2: return bytes.insert(at, bytes.substr(dice.Below(bytes.size() + 1), 40));
    default: return bytes.replace(at, 1, 1, static_cast<char>(dice.Below(256)));
    }
}

std::string Mutated(const std::string& text, Dice& dice)
{
    try
    {
        if (dice.Chance(0.85f))
        {
            Value document = Value::ParseJson(text);
            for (size_t count = 1 + dice.Below(3); count > 0; --count)
                MutateValue(document, dice);
            return document.ToJson();
        }
    }
    catch (const Engine::FormatError&)
    {
        // An earlier mutation has already broken it.
        return text;
    }
    return MutatedBytes(text, dice);
}

void Mutate(Call& call)
{
    const std::filesystem::path file = call.Path();
    const std::string bytes = Files::Read(file).value_or("");
    Dice dice(call.State);
    if (file.extension() != ".gzip")
        Files::Replace(file, Mutated(bytes, dice));
    else if (dice.Chance(0.2f))
        Files::Replace(file, MutatedBytes(bytes, dice));
    else
        Files::Replace(file, Velmora::Compression::Compress(Mutated(Velmora::Compression::Decompress(bytes), dice)));
}

/// The shipped value with one or more numbers put at a bound that its rules hold it to, or just beyond: what is at
/// the bound must be taken and work, what is beyond must be refused.
std::string AtEdges(const Fennowick::RemoteGroup& group, const std::string& shipped, Dice& dice, std::string& what)
{
    const std::vector<Engine::Needs::Edge> edges = group.Edges();
    Value document = Value::ParseJson(shipped);
    for (size_t count = 1 + dice.Below(2); count > 0; --count)
    {
        const Engine::Needs::Edge& edge = dice.Among(edges);
        for (const auto& [path, value] : edge.Values)
        {
            if (!Fennowick::RemoteSettings::SetAt(document, path, value))
                Fail("the remote key {} has no place for {}", group.Key(), path);
            what += fmt::format(" {}={}", path, value);
        }
    }
    return document.ToJson();
}

/// Any key that the game reads, with a damaged copy of the default that it ships with: numbers at and beyond the
/// bounds of their rules half of the time, anything else the other half.
void PublishMutant(Call& call)
{
    const std::span<const std::string_view> keys = Fennowick::RemoteSettings::Keys();
    Dice dice(call.State);
    const std::string key(keys[dice.Below(keys.size())]);
    const Fennowick::RemoteGroup& group = Fennowick::RemoteSettings::GroupOf(key);
    const std::string shipped = group.ShippedText();
    const bool plain = shipped.empty() || (shipped[0] != '{' && shipped[0] != '[');
    static const std::string PlainTexts[] = {"", "null", "0", "-1", "2", "yes", "NaN", "{}"};
    const std::filesystem::path services = call.State.Values.at("services");
    std::string what = key; // for the script to name in its checks
    std::string text;
    if (plain)
        text = dice.Among(PlainTexts);
    else if (dice.Chance(0.5f) && !group.Edges().empty())
        text = AtEdges(group, shipped, dice, what);
    else
        text = Mutated(shipped, dice);
    call.State.Values["mutant"] = what;
    Files::Replace(services / "remote-config" / (key + ".json"), text);
}

/// A member's place in the document, as JSON pointers write it.
struct Place
{
    std::string Pointer;
    Value* At = nullptr;
    Value* Parent = nullptr;
    std::string Key; // in an object
};

void CollectPlaces(Value& value, const std::string& pointer, Value* parent, const std::string& key,
                   std::vector<Place>& all)
{
    all.push_back({pointer, &value, parent, key});
    if (value.IsArray())
        for (size_t i = 0; i < value.Items().size(); ++i)
            CollectPlaces(value.Items()[i], fmt::format("{}/{}", pointer, i), &value, {}, all);
    if (value.IsObject())
        for (Value::Member& member : value.Members())
            CollectPlaces(member.Content, pointer + "/" + member.Key, &value, member.Key, all);
}

/// Whether the value is a moment as the save writes one.
bool IsMoment(const Value& value)
{
    if (!value.IsString())
        return false;
    try
    {
        Velmora::DateTime::Parse(value.AsString());
        return true;
    }
    catch (const Engine::Error&)
    {
        return false;
    }
}

/// Another value of the same meaning gone wrong: not finite, huge, negative, a fraction, another kind, empty, a whole
/// number next to it (an id become that of another city or venue), or missing (null where the member cannot be
/// removed); a moment, half the time, at either end of time.
void DamageMeaning(Place& place, Dice& dice)
{
    Value& value = *place.At;
    static const Value Ends[] = {"0001-01-01T00:00:00Z", "0001-01-01T00:00:00",          "1950-01-01T00:00:00Z",
                                 "9999-12-31T23:00:00Z", "9999-12-31T23:59:59.9999999Z", "9999-12-31T23:59:59"};
    if (IsMoment(value) && dice.Below(2) == 0)
    {
        value = dice.Among(Ends);
        return;
    }
    static const Value NotFinite[] = {"NaN", "-NaN", "Infinity", "-Infinity", "1E+999999999999"};
    // Whole numbers that an int holds, too, which the reader keeps as they stand unless they mean too much: a level far
    // beyond any that a balance gives.
    static const Value Huge[] = {2147483648, 4294967296.0, INT64_MAX, INT64_MIN, 1e300,
                                 -1e300,     9.9e18,       INT32_MAX, 300000000};
    static const Value OtherKinds[] = {"a text", "", true, Value::Array(), Value::Object(), Value::Array({1, 2})};
    switch (dice.Below(8))
    {
    case 0: value = dice.Among(NotFinite); return;
    case 1: value = dice.Among(Huge); return;
    case 2: value = value.IsNumber() && value.AsDouble() != 0 ? Value(-value.AsDouble()) : Value(-1); return;
    case 3: value = value.IsNumber() ? Value(value.AsDouble() + 0.5) : Value(3.7); return;
    case 4: value = dice.Among(OtherKinds); return;
    case 5:
        value = value.IsArray()    ? Value::Array()
                : value.IsObject() ? Value::Object()
                : value.IsString() ? Value("")
                                   : Value(0);
        return;
    case 6:
        value = value.IsNumber() ? Value(std::round(value.AsDouble()) + (dice.Below(2) == 0 ? 1 : -1)) : Value(1);
        return;
    default:
        if (place.Parent && place.Parent->IsObject())
            place.Parent->Remove(place.Key);
        else
            value = Value();
    }
}

/// A sound save with one to three of its values damaged in what they mean, by the seed. The save's identity and its
/// form (its id and the versions that wrote it) and what it says of its cloud copy stay: they say which save this is
/// and how to read it, not what the player has. `$mutant` names the places.
void DamageSaveMeaning(Call& call)
{
    const std::filesystem::path file = call.Path();
    Value document = Value::ParseJson(Files::Read(file).value_or(""));
    Dice dice(call.State);
    std::string what;
    for (size_t count = 1 + dice.Below(3); count > 0; --count)
    {
        std::vector<Place> places;
        CollectPlaces(document["model"].IsObject() ? *document.Find("model") : document, "/model", nullptr, {}, places);
        std::erase_if(places, [](const Place& place) {
            return place.Pointer == "/model" || place.Pointer == "/model/id" ||
                   place.Pointer.starts_with("/model/version");
        });
        // A quarter of the time one that names a city or a venue, of which a save holds few among its many values.
        std::vector<Place> ids;
        std::ranges::copy_if(places, std::back_inserter(ids), [](const Place& place) {
            return place.Key == "id" || place.Key == "mapId" || place.Key == "activeMapId" ||
                   place.Key == "workstationId";
        });
        // And as often one of the levels, which are fewer still, and which the city multiplies.
        std::vector<Place> levels;
        std::ranges::copy_if(places, std::back_inserter(levels),
                             [](const Place& place) { return place.Key.ends_with("Level"); });
        Place& place = !ids.empty() && dice.Chance(0.25f)      ? dice.Among(ids)
                       : !levels.empty() && dice.Chance(0.25f) ? dice.Among(levels)
                                                               : dice.Among(places);
        what += (what.empty() ? "" : " ") + place.Pointer;
        DamageMeaning(place, dice);
    }
    call.State.Values["mutant"] = what;
    Files::Replace(file, document.ToJson());
}

/// Whether the open city is the one that the save names, with each venue at its saved level, but for what the last
/// `save-mutant` damaged.
std::string OwnCity(Call& call)
{
    using namespace Fennowick;
    const Value saved = Value::ParseJson(Files::Read(call.Path()).value_or("{}"))["model"];
    const std::string damaged = " " + call.State.Values["mutant"] + " ";
    const auto touched = [&](const std::string& pointer) {
        // Damage at the place, or above it, or below it.
        for (size_t at = 0; (at = damaged.find(" /", at)) != std::string::npos; ++at)
        {
            const std::string place = damaged.substr(at + 1, damaged.find(' ', at + 1) - at - 1);
            if (pointer.starts_with(place) || place.starts_with(pointer))
                return true;
        }
        return false;
    };
    const Value& active = saved["gameSessionData"]["activeMapId"];
    const auto map = static_cast<MapId>(active.IsNull() ? 0 : active.AsInteger());
    const GameContext* context = GameContext::Current();
    if (!context || !context->Initialized)
        throw NothingToRead("no city is open");
    // The first city's record that names no city starts over, which is the game's rule and no damage.
    if (const Value& id = saved["gameContextModels"]["map0"]["id"];
        map == MapId::Map0 && id.IsNumber() && id.AsDouble() == -1)
        return "true";
    const MapId open = context->MapManager->MapId();
    if (open != map)
        return touched("/model/gameSessionData/activeMapId")
                   ? "true"
                   : fmt::format("city {} is open, and the save names {}", static_cast<int>(open),
                                 static_cast<int>(map));
    // Whatever the damage, each venue of the city has one record, or the city counts a venue more than stand.
    const auto& records = GameSession::Current()->SaveData().GameContextsData.at(open).Attractions;
    for (size_t i = 0; i < records.size(); ++i)
        for (size_t j = i + 1; j < records.size(); ++j)
            if (records[i].Id == records[j].Id)
                return fmt::format("venue {} has records {} and {}", EnumName(records[i].Id), i, j);
    // Damage to one venue's record, its id too, costs that venue alone: every other one keeps its saved level.
    const std::string city = "/model/gameContextModels/" + CamelCase(EnumName(map));
    const std::string list = city + "/attractions";
    for (size_t at = 0; (at = damaged.find(" /", at)) != std::string::npos; ++at)
        if (list.starts_with(damaged.substr(at + 1, damaged.find(' ', at + 1) - at - 1)))
            return "true";
    const Value& attractions = saved["gameContextModels"][CamelCase(EnumName(map))]["attractions"];
    for (const auto& venue : context->MapManager->ActiveMap->Attractions())
        for (size_t i = 0; attractions.IsArray() && i < attractions.Items().size(); ++i)
            if (const Value& record = attractions.Items()[i];
                record["id"].AsInteger() == static_cast<int64_t>(venue->Id()) &&
                !touched(fmt::format("{}/{}/", list, i)))
            {
                const int64_t level = record["incomeLevel"].IsNull() ? 0 : record["incomeLevel"].AsInteger();
                if (venue->IncomeLevel() < level)
                    return fmt::format("venue {} is at level {}, and the save has it at {}", EnumName(venue->Id()),
                                       venue->IncomeLevel(), level);
            }
    return "true";
}

std::string CountCopies(Call& call)
{
    const auto bytes = Files::Read(call.Path());
    const auto isCopy = [&](const auto& entry) {
        return entry.is_regular_file() && Files::Read(entry.path()) == bytes;
    };
    return Answer(std::ranges::count_if(std::filesystem::directory_iterator(call.Path()), isCopy));
}

void StartSaving(Call& call)
{
    const auto longest = static_cast<size_t>(call.Seconds() * 1e6);
    Fennowick::ApplicationSession::Persistence->Flush(false);
    std::this_thread::sleep_for(std::chrono::microseconds(Dice(call.State).Below(longest + 1)));
}

const Command commands[] = {
    {"mutate FILE", "damage a JSON file a little, by the seed; one named *.gzip is unpacked first", Mutate,
     Needs::Nothing},
    {"remote-mutant", "publish a damaged copy of one remote setting's default, by the seed", PublishMutant,
     Needs::Nothing},
    {"save-mutant FILE", "damage what one to three values of a save mean, by the seed; $mutant names them",
     DamageSaveMeaning, Needs::Nothing},
    {"start-saving TIME", "begin a flush and go on within that real time, so that a `kill` can cut it short",
     StartSaving},
};

const Probe probes[] = {
    {"copies FILE FOLDER", "how many files in the folder hold the same bytes", CountCopies, Needs::Nothing},
    {"own-city FILE", "true while the open city is the one that the save names, with no venue below its level there",
     OwnCity},
    {"random COUNT", "a number below it, by the seed and the throws before it",
     [](Call& call) { return Answer(Dice(call.State).Below(call.Integer())); }, Needs::Nothing},
};

}
}
