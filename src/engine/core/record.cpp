/*
 * Does the untemplated half of reading and writing records, to which the templates in the header
 * hand erased pointers and callbacks. A read goes from `FieldReader` or `ForEachEntry` through a
 * callback into a codec, which may come back here for its own members. Failures travel up as
 * exceptions: without a `Mending` each member adds its key, and with one the nearest member or
 * entry reports the failure and the reading goes on. The `Mending` keeps the path of the current
 * value as a stack and gathers its reports until `Say`.
 */
#include "engine/core/record.h"

#include "engine/core/log.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine
{
namespace
{

std::optional<Color> (*paletteLookup)(std::string_view) = nullptr;

bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

constexpr std::string_view Axes = "xyzw";
constexpr std::string_view Channels = "rgba";

Value WriteComponents(std::string_view names, const float* components, size_t count)
{
    Value object = Value::Object();
    for (size_t i = 0; i < count; ++i)
        object.Set(names.substr(i, 1), components[i]);
    return object;
}

void ReadComponents(const Value& value, std::string_view names, float* components, size_t count,
                    const ReadOptions& options)
{
    if (options.IsContent && value.IsNumber())
        std::fill_n(components, count, value.AsFloat());
    else if (options.IsContent && value.IsArray())
    {
        if (value.Items().size() != count)
            value.Fail(fmt::format("expected {} numbers, found {}", count, value.Items().size()));
        std::ranges::transform(value.Items(), components, &Value::AsFloat);
    }
    else
        for (size_t i = 0; i < count; ++i)
        {
            const Value* component = value.FindIgnoringCase(names.substr(i, 1));
            if (!component)
                value.Fail(fmt::format("the member \"{}\" is missing", names[i]));
            components[i] =
                options.Mend ? Detail::ReadFloat(*component, *options.Mend, names.substr(i, 1)) : component->AsFloat();
        }
}

}

std::string CamelCase(std::string_view name)
{
    std::string result(name);
    for (size_t i = 0; i < result.size() && IsUpper(result[i]); ++i)
    {
        const bool beginsNextWord = i > 0 && i + 1 < result.size() && !IsUpper(result[i + 1]) && result[i + 1] != ' ';
        if (beginsNextWord)
            break;
        result[i] = static_cast<char>(result[i] - 'A' + 'a');
    }
    return result;
}

// Cuts the next name off the caller's view, which must still hold one. From "Soft, Hard" the first
// call takes "Soft" and leaves ", Hard", whose separators the second call skips.
void EnumNames::Add(std::string_view& remainingNames, int64_t number)
{
    remainingNames.remove_prefix(remainingNames.find_first_not_of(", "));
    const std::string_view name = remainingNames.substr(0, remainingNames.find_first_of(", "));
    entries.push_back({std::string(name), number});
    remainingNames.remove_prefix(name.size());
}

std::string EnumNames::NameOf(int64_t number) const
{
    const auto found = std::ranges::find(entries, number, &Entry::Number);
    return found == entries.end() ? std::to_string(number) : found->Name;
}

std::optional<int64_t> EnumNames::Find(std::string_view name) const
{
    std::string joined(name);
    std::erase(joined, '-');
    for (const Entry& entry : entries)
        if (EqualsIgnoringCase(entry.Name, joined))
            return entry.Number;
    return std::nullopt;
}

// Names are tried first, then text made only of digits and minus signs goes to `AsInteger`. A
// number is returned even if no member has it.
int64_t EnumNames::Read(const Value& value) const
{
    if (!value.IsString())
        return value.AsInteger();
    const std::string& text = value.AsString();
    if (const auto number = Find(text))
        return *number;
    if (!text.empty() && text.find_first_not_of("-0123456789") == std::string::npos)
        return value.AsInteger();
    std::string known;
    for (const Entry& entry : entries)
        known += (known.empty() ? "" : ", ") + entry.Name;
    value.Fail(fmt::format("\"{}\" is none of {}", text, known));
}

Mending::Below::Below(Mending* mending, std::string key) : mending(mending)
{
    mending->path.push_back(std::move(key));
}

Mending::Below::~Below()
{
    mending->path.pop_back();
}

std::string Mending::At(std::string_view key) const
{
    std::string at;
    for (const std::string_view part : path)
    {
        if (!at.empty() && !part.starts_with('['))
            at += '.';
        at += part;
    }
    if (!key.empty())
        at += (at.empty() ? "" : ".") + std::string(key);
    return at;
}

// A second report on the same path changes what is kept but not what was found, and is not counted
// again: "was 3000000000, and is now 2147483647" and then "was 2147483647, and is now 100" end as
// "was 3000000000, and is now 100". A text without ", and " replaces the whole line.
void Mending::Report(std::string_view key, std::string_view how)
{
    std::string at = At(key);
    mended.insert(at);
    // The last joint counts, because an error text quoted before it may hold another.
    const size_t joint = how.rfind(", and ");
    const std::string_view found = how.substr(0, joint);
    const std::string_view kept = joint == std::string_view::npos ? std::string_view() : how.substr(joint + 6);
    // Lines before `said` are done with, so a value mended again after `Say` gets a new line.
    const auto same = std::ranges::find(lines.begin() + static_cast<std::ptrdiff_t>(said), lines.end(), at, &Line::At);
    if (same == lines.end())
    {
        lines.push_back({std::move(at), std::string(found), std::string(kept)});
        ++count;
    }
    else if (kept.empty())
        *same = {std::move(at), std::string(found), {}};
    else
        same->Kept = kept;
}

std::string Mending::Entry(std::string_view key, size_t index) const
{
    // With entry 1 of four left out, the noted places are 0, 2 and 3, so index 1 of "cities" is
    // named "cities[2]". Without noted places the index itself is used.
    const auto found = places.find(At(key));
    const size_t place = found != places.end() && index < found->second.size() ? found->second[index] : index;
    return fmt::format("{}[{}]", key, place);
}

void Mending::NotePlaces(std::vector<size_t> stood)
{
    places[At({})] = std::move(stood);
}

void Mending::KeptEntries(std::string_view key, std::span<const size_t> indexes)
{
    const std::string at = At(key);
    const auto found = places.find(at);
    // Gathered apart, because `found` still reads the old places. From places 0, 2 and 3, keeping
    // indexes 1 and 2 leaves 2 and 3.
    std::vector<size_t> stood;
    for (const size_t index : indexes)
        stood.push_back(found != places.end() && index < found->second.size() ? found->second[index] : index);
    places[at] = std::move(stood);
}

void Mending::Say()
{
    for (; said < lines.size(); ++said)
        if (const Line& line = lines[said]; !quiet)
            Log::Warning("{}: {} {}{}{}.", what, line.At.empty() ? "the value" : line.At, line.Found,
                         line.Kept.empty() ? "" : ", and ", line.Kept);
}

namespace Detail
{

void FieldWriter::Add(std::string_view key, Value value)
{
    Result.Members().push_back({CamelCase(key), std::move(value)});
}

FieldReader::FieldReader(const Value& object, const ReadOptions& options) : object(object), options(options)
{
    // A component without fields may be written with nothing after its colon.
    if (!options.IsContent || !object.IsNull())
        taken.resize(object.Members().size());
}

// A null marks its key as taken but counts as missing, so `Finish` accepts the key and the caller
// decides on the default. After `Failed` the member may be half read, and it is for the caller to
// overwrite it.
FieldReader::Outcome FieldReader::ReadMember(std::string_view key, void* member, Reader read)
{
    const Value* value = object.FindIgnoringCase(key);
    if (!value)
        return Outcome::Missing;
    // Matched by address, since the key may be spelt in another case. Of two keys that differ only
    // in case, the one not found stays unmarked and fails in `Finish` for content.
    for (size_t i = 0; i < taken.size(); ++i)
        if (&object.Members()[i].Content == value)
            taken[i] = true;
    if (value->IsNull())
        return Outcome::Missing;
    if (options.Mend)
    {
        // Made outside the `try`, so that the path still ends in this key when the handler
        // reports.
        const Mending::Below below(options.Mend, CamelCase(key));
        try
        {
            read(*value, member, options);
            return Outcome::Read;
        }
        catch (const std::bad_alloc&)
        {
            // Running out of memory says nothing about the stored value, so it must not become a
            // default. The handler for `std::exception` would catch it if it stood first.
            throw;
        }
        catch (const std::exception& error)
        {
            options.Mend->Report("", fmt::format("cannot be read ({}), and reads as its default", error.what()));
            return Outcome::Failed;
        }
    }
    try
    {
        read(*value, member, options);
    }
    catch (const ContentError& error)
    {
        // Keys pile up from the inside out as the error climbs: a bad level inside a city ends in
        // `, in "level", in "city"`.
        throw ContentError(fmt::format("{}, in \"{}\"", error.what(), key));
    }
    catch (const Error& error)
    {
        value->Fail(fmt::format("{}, in \"{}\"", error.what(), key));
    }
    return Outcome::Read;
}

void FieldReader::Finish() const
{
    for (size_t i = 0; options.IsContent && i < taken.size(); ++i)
        if (const Value::Member& member = object.Members()[i]; !taken[i] && !(options.Owner && member.Key == "enabled"))
            member.Content.Fail(fmt::format("there is no field \"{}\"", member.Key));
}

void ForEachEntry(const Value& dictionary, void* context, Mending* mending,
                  void (*add)(void*, const Value&, const Value&))
{
    if (!dictionary.IsArray())
    {
        for (const Value::Member& member : dictionary.Members())
        {
            Value key(member.Key);
            key.SetOrigin(member.Content.GetOrigin());
            add(context, key, member.Content);
        }
        return;
    }
    for (size_t index = 0; index < dictionary.Items().size(); ++index)
    {
        const Value& entry = dictionary.Items()[index];
        const Value* key = entry.IsObject() ? entry.FindIgnoringCase("key") : nullptr;
        const Value* value = entry.IsObject() ? entry.FindIgnoringCase("value") : nullptr;
        if (key && value && !key->IsArray() && !key->IsObject() && !key->IsNull())
            add(context, *key, *value);
        else if (!mending)
            entry.Fail("an entry needs \"key\" and \"value\"");
        else
        {
            // Its key, if any, tells nothing: the entry is named by its place in the list.
            const Mending::Below below(mending, fmt::format("[{}]", index));
            mending->Report("", "is no entry with a key and a value, and is left out");
        }
    }
}

// A text key goes to camel case in both forms, so "SoftCurrency" is filed as "softCurrency". An
// object turns every key into text, while the array form keeps a number as a number.
void AddEntry(Value& dictionary, Value key, Value value)
{
    if (key.IsString())
        key = CamelCase(key.AsString());
    if (dictionary.IsObject())
        return dictionary.Members().push_back({key.AsText(), std::move(value)});
    Value entry;
    entry.Set("key", std::move(key));
    entry.Set("value", std::move(value));
    dictionary.Append(std::move(entry));
}

int64_t ReadInteger(const Value& value, int64_t min, int64_t max, Mending* mending)
{
    if (!mending)
    {
        const int64_t number = value.AsInteger();
        if (number < min || number > max)
            value.Fail(fmt::format("{} is out of range", number));
        return number;
    }
    int64_t number = 0;
    try
    {
        number = value.AsInteger();
    }
    catch (const FormatError&)
    {
        // A fraction, or a whole number beyond 64 bits; anything but a number fails here.
        const double real = ReadReal(value, mending);
        // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. `ReadReal` has already
        // refused NaN, which could not be cast below.
        const double rounded = std::round(real);
        constexpr double Beyond = 0x1p63;
        // 2^63 is one past the largest 64-bit integer, and casting it would be undefined, while
        // -2^63 still fits; hence `>=` on one side and `<` on the other. The clamp then applies
        // the caller's range: 300.4 read for 0 to 255 becomes 300, then 255.
        number = rounded >= Beyond ? max : rounded < -Beyond ? min : static_cast<int64_t>(rounded);
        number = std::clamp(number, min, max);
        mending->Report("", fmt::format("was {}, and is now {}", real, number));
        return number;
    }
    if (number >= min && number <= max)
        return number;
    const int64_t mended = std::clamp(number, min, max);
    mending->Report("", fmt::format("was {}, and is now {}", number, mended));
    return mended;
}

double ReadReal(const Value& value, Mending* mending)
{
    const double number = value.AsDouble();
    if (mending && !std::isfinite(number))
        value.Fail(fmt::format("{} is not a finite number", number));
    return number;
}

float ReadFloat(const Value& value, Mending& mending, std::string_view key)
{
    const double real = ReadReal(value, &mending);
    const float number = Value(real).AsFloat();
    // Short of half a step beyond the largest float, a number rounds to it: so does the text that the largest float
    // is written as.
    constexpr double Beyond = 0x1.ffffffp+127;
    if (std::abs(real) >= Beyond)
        mending.Report(key, fmt::format("was {}, and is now {}", real, number));
    return number;
}

// The header's callbacks insert an entry only once it has been read whole, so a failed one leaves
// the container as it was. `mending` must not be null, as the guard writes to its path.
bool ReadEntry(Mending* mending, std::string key, void* context, void (*read)(void*))
{
    const Mending::Below below(mending, std::move(key));
    try
    {
        read(context);
        return true;
    }
    catch (const std::bad_alloc&)
    {
        throw;
    }
    catch (const std::exception& error)
    {
        mending->Report("", fmt::format("cannot be read ({}), and is left out", error.what()));
        return false;
    }
}

}

Value Codec<std::string>::Write(const std::string& text, const WriteOptions&)
{
    return text;
}

void Codec<std::string>::Read(const Value& value, std::string& text, const ReadOptions& options)
{
    // What the game kept as a text it wrote as one: a number or a truth value in its place is of another kind.
    text = value.IsNull() ? "" : options.Mend ? value.AsString() : value.AsText();
}

Value Codec<Value>::Write(const Value& tree, const WriteOptions&)
{
    return tree;
}

void Codec<Value>::Read(const Value& value, Value& tree, const ReadOptions&)
{
    tree = value;
}

Value Codec<Vector2>::Write(const Vector2& vector, const WriteOptions&)
{
    // The components are reached from the address of `x`, so the vector must hold them side by
    // side in the order of `Axes`.
    return WriteComponents(Axes, &vector.x, 2);
}

void Codec<Vector2>::Read(const Value& value, Vector2& vector, const ReadOptions& options)
{
    ReadComponents(value, Axes, &vector.x, 2, options);
}

Value Codec<Vector2Int>::Write(const Vector2Int& vector, const WriteOptions& options)
{
    return WriteValue(Vector2(vector), options);
}

void Codec<Vector2Int>::Read(const Value& value, Vector2Int& vector, const ReadOptions& options)
{
    const Vector2 read = ReadValue<Vector2>(value, options);
    // Negated so that NaN, for which the comparison is false, fails too. The bound keeps each
    // component inside a 32-bit integer.
    if (!(std::abs(read.x) < 0x1p31f && std::abs(read.y) < 0x1p31f))
        value.Fail("the vector is out of range");
    vector = read;
}

Value Codec<Vector3>::Write(const Vector3& vector, const WriteOptions&)
{
    return WriteComponents(Axes, &vector.x, 3);
}

void Codec<Vector3>::Read(const Value& value, Vector3& vector, const ReadOptions& options)
{
    ReadComponents(value, Axes, &vector.x, 3, options);
}

Value Codec<Vector4>::Write(const Vector4& vector, const WriteOptions&)
{
    return WriteComponents(Axes, &vector.x, 4);
}

void Codec<Vector4>::Read(const Value& value, Vector4& vector, const ReadOptions& options)
{
    ReadComponents(value, Axes, &vector.x, 4, options);
}

Value Codec<Color>::Write(const Color& color, const WriteOptions&)
{
    const float channels[] = {color.R, color.G, color.B, color.A};
    return WriteComponents(Channels, channels, 4);
}

void Codec<Color>::Read(const Value& value, Color& color, const ReadOptions& options)
{
    if (value.IsString())
    {
        // Hex goes first, so a name that also parses as hex never reaches the palette.
        auto named = Color::FromHex(value.AsString());
        if (!named && paletteLookup)
            named = paletteLookup(value.AsString());
        if (!named)
            value.Fail(fmt::format("there is no colour \"{}\"", value.AsString()));
        color = *named;
        return;
    }
    // In content a list of three leaves alpha at 1, so [1, 0, 0] is an opaque red. A list of any
    // other length is held to four, and a lone number fills alpha as well.
    float channels[] = {1, 1, 1, 1};
    ReadComponents(value, Channels, channels, value.IsArray() && value.Items().size() == 3 ? 3 : 4, options);
    color = {channels[0], channels[1], channels[2], channels[3]};
}

void SetPaletteLookup(std::optional<Color> (*lookup)(std::string_view))
{
    paletteLookup = lookup;
}

}
