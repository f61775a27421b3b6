#include "app/session/application_session.h"
#include "engine/core/value.h"
#include "engine/resources/resources.h"
#include "foundation/persistence/compression.h"
#include "foundation/persistence/persistence_interface.h"
#include "foundation/settings/remote_settings.h"
#include "platform/files.h"
#include "play/command.h"
#include "play/dice.h"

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
    ++call.State.ClockMicroseconds; // so that the next mutation differs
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
    {"start-saving TIME", "begin a flush and go on within that real time, so that a `kill` can cut it short",
     StartSaving},
};

const Probe probes[] = {
    {"copies FILE FOLDER", "how many files in the folder hold the same bytes", CountCopies, Needs::Nothing},
    {"random COUNT", "a number below it, by the seed and the clock",
     [](Call& call) { return Answer(Dice(call.State).Below(call.Integer())); }, Needs::Nothing},
};

}
}
