#pragma once

#include "engine/core/errors.h"
#include "engine/core/math.h"
#include "engine/core/value.h"

#include <fmt/format.h>

#include <any>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// A record lists its members once:
//
//     static void Describe(auto& fields, auto& self) { fields("level", self.Level, 1)("balance", self.Balance); }
//
// As JSON, keys are written in camel case and match regardless of case. A member that equals its declared default (the
// third argument), or else zero, is left out, and a missing one reads as that default, whatever the C++ initialiser
// says. Lists, dictionaries and records held by value are always written, and read as new ones when missing or null;
// use `std::optional` or `std::shared_ptr` where "absent" has to be told from "empty". Unknown keys are ignored.
//
// As content, a missing member keeps its initialiser, and an unknown key is a mistake.
//
// A record that the game kept itself, such as the save, is read with a `Mending`: what cannot be read as its member's
// type is mended in place rather than failing the whole (see `Mending`), and a record may state in a function of its
// own what its numbers mean beyond that:
//
//     static void Mend(Engine::Mending& mending, CurrencyData& self) { mending.NotNegative("current", self.Current); }
//
// A record filed in a dictionary under a key that it also names itself, such as a city under its id, states in
// `static void FiledUnder(Engine::Mending&, const Key&, Self&)` how it yields to the key.
namespace Engine
{

class Node;
class Mending;

struct WriteOptions
{
    /// The older form of dictionaries: an array of objects with "key" and "value". Reading accepts both forms.
    bool DictionariesAsArrays = false;
};

struct ReadOptions
{
    bool IsContent = false;
    /// While a template is instantiated: the node that is being read, and the root of the new tree.
    Node* Owner = nullptr;
    Node* Root = nullptr;
    /// Set while a stored record is read: a value that cannot be read as its member's type is mended, and said so.
    Mending* Mend = nullptr;
};

/// How a type becomes a `Value` and back. Specialise it for a type that is not a record, with
/// `static Value Write(const T&, const WriteOptions&)` and `static void Read(const Value&, T&, const ReadOptions&)`.
template <class T>
struct Codec;

template <class T>
Value WriteValue(const T& object, const WriteOptions& options = {})
{
    return Codec<T>::Write(object, options);
}

template <class T>
T ReadValue(const Value& value, const ReadOptions& options = {})
{
    T object{};
    Codec<T>::Read(value, object, options);
    return object;
}

template <class T>
T ReadContent(const Value& value)
{
    ReadOptions options;
    options.IsContent = true;
    return ReadValue<T>(value, options);
}

template <class T>
std::string ToJson(const T& object, const WriteOptions& options = {})
{
    return WriteValue(object, options).ToJson();
}

/// Throws `FormatError` if the text is malformed or does not fit the type. "null" fits only what can be absent.
template <class T>
T FromJson(std::string_view text)
{
    return ReadValue<T>(Value::ParseJson(text));
}

/// "SoftCurrency" gives "softCurrency", "UIController" gives "uiController".
std::string CamelCase(std::string_view name);

/// The names of an enumeration's members.
class EnumNames
{
public:
    struct Entry
    {
        std::string Name;
        int64_t Number;
    };

    template <class Enum>
    EnumNames(std::string_view commaSeparated, std::initializer_list<Enum> members)
    {
        for (const Enum member : members)
            Add(commaSeparated, static_cast<int64_t>(member));
    }

    std::span<const Entry> Entries() const { return entries; }
    /// The number as text if no member has it.
    std::string NameOf(int64_t number) const;
    /// Case and hyphens do not count: "top-left" finds `TopLeft`.
    std::optional<int64_t> Find(std::string_view name) const;
    /// From a name or a number.
    int64_t Read(const Value& value) const;

private:
    void Add(std::string_view& remainingNames, int64_t number);

    std::vector<Entry> entries;
};

/// Lists an enumeration's members, in its own namespace: `DESCRIBE_ENUM(CurrencyType, Soft, Hard)`.
#define DESCRIBE_ENUM(Type, ...)                                                                                       \
    [[maybe_unused]] inline const ::Engine::EnumNames& NamesOfEnum(Type)                                               \
    {                                                                                                                  \
        using enum Type;                                                                                               \
        static const ::Engine::EnumNames names(#__VA_ARGS__, {__VA_ARGS__});                                           \
        return names;                                                                                                  \
    }

template <class T>
concept DescribedEnum = std::is_enum_v<T> && requires(T member)
{
    NamesOfEnum(member);
};

template <DescribedEnum T>
std::string EnumName(T member)
{
    return NamesOfEnum(member).NameOf(static_cast<int64_t>(member));
}

template <DescribedEnum T>
std::optional<T> ParseEnum(std::string_view name)
{
    const auto number = NamesOfEnum(T{}).Find(name);
    return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
}

template <DescribedEnum T>
std::vector<T> EnumValues()
{
    std::vector<T> members;
    for (const EnumNames::Entry& entry : NamesOfEnum(T{}).Entries())
        members.push_back(static_cast<T>(entry.Number));
    return members;
}

/// Mends a record that the game kept itself while it is read, one value at a time, so that a damaged value costs that
/// value and never the rest of the record. Each mended value is logged once, as a warning that names its path:
/// - a number that does not fit its type is brought to the nearest one that does: an integer out of range to its
///   limit, a fraction in an integer to the nearest whole number;
/// - a number that is not finite, a value of the wrong kind, and a name that no member of its enumeration has, read
///   as the member's default;
/// - an entry of a list or a dictionary that cannot be read is left out, as is a null in a list.
/// What a number means beyond that, a record states in `Mend` with the rules below, which name its own members.
/// A value that more than one of these mends, such as a level held to the int's limit and then to its record's bound,
/// is logged once, with what was found and what is kept in the end: the lines are logged when the reading ends.
class Mending
{
public:
    /// `what` begins each line, as in "The save".
    explicit Mending(std::string what) : what(std::move(what)) {}

    /// How many values were mended.
    size_t Count() const { return count; }

    /// Mends without a word: for a part that is read ahead of the whole, whose reading then says what it mends.
    void Quiet() { quiet = true; }

    /// What the rules of the records may read their values against from another part of the whole, such as the
    /// clock's count beside the moments read from that clock. It is known by its type from here on, and must outlive
    /// the reading; `Known` gives null for a type that is not known.
    template <class T>
    void Know(const T& part)
    {
        known.emplace_back(&part);
    }
    template <class T>
    const T* Known() const
    {
        for (const std::any& each : known)
            if (const auto* part = std::any_cast<const T*>(&each))
                return *part;
        return nullptr;
    }

    /// Below `key` until the guard ends.
    class Below
    {
    public:
        Below(Mending* mending, std::string key);
        ~Below();
        Below(const Below&) = delete;
        Below& operator=(const Below&) = delete;

    private:
        Mending* mending;
    };

    /// The value at `key` below the current one, or the current one itself, was mended as `how` says: what was found,
    /// then ", and " what it reads as. Mended again, it keeps what was found first and takes what it now reads as.
    void Report(std::string_view key, std::string_view how);
    /// Logs a line for each value mended since the last time, as `ReadStored` does once the whole is read.
    void Say();
    /// Whether the value at `key` below the current one has been mended, as one that could not be read is.
    bool Mended(std::string_view key) const { return mended.contains(At(key)); }

    /// The key of the entry at `index` of the list at `key` below the current one, as "key[place]": named by its place
    /// in the stored text, which is further on than its place in the list when entries before it could not be read
    /// and were left out.
    std::string Entry(std::string_view key, size_t index) const;
    /// Notes where the entries of the list at the current value stood in the stored text, one place for each entry as
    /// it was read; the list's reading does this when it leaves entries out.
    void NotePlaces(std::vector<size_t> stood);
    /// The list at `key` below the current one has kept only the entries that stood at these indexes, in this order,
    /// and left out the others: `Entry` names those that it kept by their places in the stored text still.
    void KeptEntries(std::string_view key, std::span<const size_t> indexes);

    /// Brings the member within the bounds.
    template <class N>
    Mending& Within(std::string_view key, N& value, const std::type_identity_t<N>& least,
                    const std::type_identity_t<N>& most)
    {
        if (!(value < least) && !(most < value))
            return *this;
        const N mended = value < least ? least : most;
        Report(key, fmt::format("was {}, and is now {}", Text(value), Text(mended)));
        value = mended;
        return *this;
    }

    template <class N>
    Mending& AtLeast(std::string_view key, N& value, const std::type_identity_t<N>& least)
    {
        if (!(value < least))
            return *this;
        Report(key, fmt::format("was {}, and is now {}", Text(value), Text(least)));
        value = least;
        return *this;
    }

    /// An amount or a count, which is never below zero.
    template <class N>
    Mending& NotNegative(std::string_view key, N& value)
    {
        return AtLeast(key, value, N{});
    }

    /// Sets the member to `to` unless it holds what it must.
    template <class T>
    Mending& Unless(bool holds, std::string_view key, T& member, std::string_view why, T to = T{})
    {
        if (holds)
            return *this;
        Report(key, fmt::format("{}, and reads as {}", why, Text(to)));
        member = std::move(to);
        return *this;
    }

    /// Keeps the first `most` entries of a list that the game keeps no longer than that.
    template <class List>
    Mending& AtMostEntries(std::string_view key, List& list, size_t most)
    {
        if (list.size() <= most)
            return *this;
        Report(key, fmt::format("had {} entries, of which the first {} are kept", list.size(), most));
        list.erase(std::next(list.begin(), static_cast<std::ptrdiff_t>(most)), list.end());
        return *this;
    }

    /// The same for a list that the game keeps the last `most` entries of, as it drops its earliest.
    template <class List>
    Mending& AtMostLastEntries(std::string_view key, List& list, size_t most)
    {
        if (list.size() <= most)
            return *this;
        Report(key, fmt::format("had {} entries, of which the last {} are kept", list.size(), most));
        list.erase(list.begin(), std::prev(list.end(), static_cast<std::ptrdiff_t>(most)));
        return *this;
    }

private:
    template <class T>
    static std::string Text(const T& value)
    {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
        {
            if constexpr (std::is_enum_v<T>)
                return fmt::format("{}", static_cast<int64_t>(value));
            else
                return fmt::format("{}", value);
        }
        else
            return Codec<T>::Write(value, {}).AsText();
    }

    std::string what;
    bool quiet = false;
    std::vector<std::any> known;
    std::vector<std::string> path;
    /// One for each value mended, in the order in which they were first mended.
    struct Line
    {
        std::string At;
        std::string Found;
        std::string Kept;
    };
    std::vector<Line> lines;
    size_t said = 0;
    std::set<std::string, std::less<>> mended;
    /// For each list that left entries out while it was read, where each entry that it kept stood in the stored text.
    std::map<std::string, std::vector<size_t>, std::less<>> places;

    std::string At(std::string_view key) const;
    size_t count = 0;
};

namespace Detail
{

struct AnyFields;

template <class T>
concept Record = requires
{
    &T::template Describe<AnyFields, T>;
};

template <class T>
concept Dictionary = requires
{
    typename T::mapped_type;
};

template <class T>
concept List = !Dictionary<T> && !std::same_as<T, std::string> && requires(T & list, typename T::value_type item)
{
    list.insert(list.end(), std::move(item));
};

template <class T>
concept Nullable = requires(T& holder)
{
    holder.reset();
};

template <class T>
concept HasMend = requires(Mending& mending, T& self)
{
    T::Mend(mending, self);
};

/// A record that names the key it is filed under in a dictionary, and is told that key once it is read.
template <class T, class Key>
concept FiledUnderKey = requires(Mending& mending, const Key& key, T& self)
{
    T::FiledUnder(mending, key, self);
};

/// Writes the members that `Describe` lists.
class FieldWriter
{
public:
    explicit FieldWriter(const WriteOptions& options) : options(options) {}

    template <class T>
    FieldWriter& operator()(std::string_view key, const T& member)
    {
        if constexpr (Nullable<T>)
            return member ? Always(key, member) : *this;
        else if constexpr (Record<T> || Dictionary<T> || List<T> || !std::equality_comparable<T>)
            return Always(key, member);
        else
            return member == T{} ? *this : Always(key, member);
    }

    template <class T>
    FieldWriter& operator()(std::string_view key, const T& member, const std::type_identity_t<T>& byDefault)
    {
        return member == byDefault ? *this : Always(key, member);
    }

    /// A member that is written even when it holds its default.
    template <class T>
    FieldWriter& Always(std::string_view key, const T& member)
    {
        Add(key, Codec<T>::Write(member, options));
        return *this;
    }

    Value Result = Value::Object();

private:
    void Add(std::string_view key, Value value);

    const WriteOptions& options;
};

/// Reads the members that `Describe` lists.
class FieldReader
{
public:
    FieldReader(const Value& object, const ReadOptions& options);

    template <class T>
    FieldReader& operator()(std::string_view key, T& member)
    {
        if (ReadMember(key, &member, &ReadInto<T>) != Outcome::Read && !options.IsContent)
            if constexpr (std::is_move_assignable_v<T>)
                member = T{};
        return *this;
    }

    template <class T>
    FieldReader& operator()(std::string_view key, T& member, const std::type_identity_t<T>& byDefault)
    {
        if (ReadMember(key, &member, &ReadInto<T>) != Outcome::Read)
            member = byDefault;
        return *this;
    }

    template <class T>
    FieldReader& Always(std::string_view key, T& member)
    {
        return (*this)(key, member);
    }

    /// In content, fails on a key that no member took.
    void Finish() const;

private:
    using Reader = void (*)(const Value&, void*, const ReadOptions&);

    /// Whether the member was read, missing, or, while mending, could not be read and takes its default.
    enum class Outcome
    {
        Read,
        Missing,
        Failed
    };

    template <class T>
    static void ReadInto(const Value& value, void* member, const ReadOptions& options)
    {
        Codec<T>::Read(value, *static_cast<T*>(member), options);
    }

    Outcome ReadMember(std::string_view key, void* member, Reader read);

    const Value& object;
    const ReadOptions& options;
    std::vector<bool> taken;
};

/// Calls `add` with the key and the value of each entry, in either form of a dictionary. While mending, an entry of the
/// older form that holds no key and value, or a key that is no text or number, is reported and left out.
void ForEachEntry(const Value& dictionary, void* context, Mending* mending,
                  void (*add)(void*, const Value& key, const Value& value));
void AddEntry(Value& dictionary, Value key, Value value);
/// While mending, a whole number out of range is brought to its limit and a fraction rounded.
int64_t ReadInteger(const Value& value, int64_t min, int64_t max, Mending* mending = nullptr);
/// While mending, a number that is not finite fails, so that its member takes its default.
double ReadReal(const Value& value, Mending* mending);
/// The same for a float, whose range ends before a double's: beyond it, it is brought to its limit, and said so.
float ReadFloat(const Value& value, Mending& mending, std::string_view key = {});
/// While mending, runs `read` for the entry at `key`; one that fails is reported and left out.
bool ReadEntry(Mending* mending, std::string key, void* context, void (*read)(void*));

}

template <Detail::Record T>
struct Codec<T>
{
    static Value Write(const T& record, const WriteOptions& options)
    {
        Detail::FieldWriter fields(options);
        T::Describe(fields, record);
        return std::move(fields.Result);
    }

    static void Read(const Value& value, T& record, const ReadOptions& options)
    {
        Detail::FieldReader fields(value, options);
        T::Describe(fields, record);
        fields.Finish();
        if constexpr (Detail::HasMend<T>)
            if (options.Mend)
                T::Mend(*options.Mend, record);
    }
};

template <class T>
requires std::is_arithmetic_v<T>
struct Codec<T>
{
    static Value Write(T number, const WriteOptions&) { return number; }

    static void Read(const Value& value, T& number, const ReadOptions& options)
    {
        if constexpr (std::same_as<T, bool>)
            number = value.AsBool();
        else if constexpr (std::floating_point<T>)
        {
            if (!options.Mend)
                number = std::same_as<T, float> ? value.AsFloat() : static_cast<T>(value.AsDouble());
            else if constexpr (std::same_as<T, float>)
                number = Detail::ReadFloat(value, *options.Mend);
            else
                number = static_cast<T>(Detail::ReadReal(value, options.Mend));
        }
        else if constexpr (sizeof(T) == sizeof(int64_t) && std::is_signed_v<T>)
            number = options.Mend ? static_cast<T>(Detail::ReadInteger(value, std::numeric_limits<T>::min(),
                                                                       std::numeric_limits<T>::max(), options.Mend))
                                  : static_cast<T>(value.AsInteger());
        else if constexpr (sizeof(T) == sizeof(int64_t))
            number = static_cast<T>(value.AsInteger());
        else
            number = static_cast<T>(
                Detail::ReadInteger(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), options.Mend));
    }
};

/// Written as its number; read from its number or, if it is described, from its name.
template <class T>
requires std::is_enum_v<T>
struct Codec<T>
{
    static Value Write(T member, const WriteOptions&) { return static_cast<int64_t>(member); }

    static void Read(const Value& value, T& member, const ReadOptions& options)
    {
        using Underlying = std::underlying_type_t<T>;
        if constexpr (DescribedEnum<T>)
            member = static_cast<T>(ReadValue<Underlying>(NamesOfEnum(T{}).Read(value), options));
        else
            member = static_cast<T>(ReadValue<Underlying>(value, options));
    }
};

template <Detail::List T>
struct Codec<T>
{
    static Value Write(const T& list, const WriteOptions& options)
    {
        Value array = Value::Array();
        for (const auto& item : list)
            array.Append(Codec<typename T::value_type>::Write(item, options));
        return array;
    }

    static void Read(const Value& value, T& list, const ReadOptions& options)
    {
        using Item = typename T::value_type;
        list.clear();
        // Where each entry that is kept stood, should any before it be left out.
        std::vector<size_t> stood;
        bool leftOut = false;
        size_t index = 0;
        for (const Value& item : value.Items())
        {
            if (!options.Mend)
            {
                list.insert(list.end(), ReadValue<Item>(item, options));
                continue;
            }
            const size_t place = index++;
            std::tuple<T&, const Value&, const ReadOptions&> context(list, item, options);
            const bool read = Detail::ReadEntry(options.Mend, fmt::format("[{}]", place), &context, [](void* erased) {
                auto& [into, read, how] = *static_cast<decltype(context)*>(erased);
                if constexpr (Detail::Nullable<Item>)
                    if (read.IsNull())
                        read.Fail("a list of records holds no null");
                into.insert(into.end(), ReadValue<Item>(read, how));
            });
            if (read)
                stood.push_back(place);
            leftOut = leftOut || !read;
        }
        if (leftOut)
            options.Mend->NotePlaces(std::move(stood));
    }
};

/// Keys are written in camel case; a described enumeration gives its member's name.
template <Detail::Dictionary T>
struct Codec<T>
{
    using Key = typename T::key_type;
    using Mapped = typename T::mapped_type;

    static Value Write(const T& dictionary, const WriteOptions& options)
    {
        Value entries = options.DictionariesAsArrays ? Value::Array() : Value::Object();
        for (const auto& [key, mapped] : dictionary)
        {
            if constexpr (DescribedEnum<Key>)
                Detail::AddEntry(entries, EnumName(key), WriteValue(mapped, options));
            else
                Detail::AddEntry(entries, WriteValue(key, options), WriteValue(mapped, options));
        }
        return entries;
    }

    static void Read(const Value& value, T& dictionary, const ReadOptions& options)
    {
        dictionary.clear();
        std::pair<T&, const ReadOptions&> context(dictionary, options);
        Detail::ForEachEntry(value, &context, options.Mend, [](void* erased, const Value& key, const Value& mapped) {
            auto& [target, how] = *static_cast<decltype(context)*>(erased);
            if (!how.Mend)
                return void(target[ReadValue<Key>(key, how)] = ReadValue<Mapped>(mapped, how));
            std::tuple<T&, const Value&, const Value&, const ReadOptions&> entry(target, key, mapped, how);
            Detail::ReadEntry(how.Mend, "[" + key.AsText() + "]", &entry, [](void* erasedEntry) {
                auto& [into, readKey, readMapped, options] = *static_cast<decltype(entry)*>(erasedEntry);
                // A key is read as it stands: brought to another, it could take the place of an entry that is sound.
                ReadOptions asItStands = options;
                asItStands.Mend = nullptr;
                Key read = ReadValue<Key>(readKey, asItStands);
                Mapped mapped = ReadValue<Mapped>(readMapped, options);
                // The key says where the entry belongs: what the record says of itself yields to it.
                if constexpr (Detail::FiledUnderKey<Mapped, Key>)
                    Mapped::FiledUnder(*options.Mend, read, mapped);
                into[std::move(read)] = std::move(mapped);
            });
        });
    }
};

namespace Detail
{

template <class Holder, class T>
struct NullableCodec
{
    static Value Write(const Holder& holder, const WriteOptions& options)
    {
        return holder ? Codec<T>::Write(*holder, options) : Value();
    }

    static void Read(const Value& value, Holder& holder, const ReadOptions& options)
    {
        if (value.IsNull())
            return holder.reset();
        if constexpr (std::same_as<Holder, std::optional<T>>)
            holder = ReadValue<T>(value, options);
        else
        {
            auto made = std::make_unique<T>();
            Codec<T>::Read(value, *made, options);
            holder = std::move(made);
        }
    }
};

}

template <class T>
struct Codec<std::optional<T>> : Detail::NullableCodec<std::optional<T>, T>
{
};

template <class T>
struct Codec<std::shared_ptr<T>> : Detail::NullableCodec<std::shared_ptr<T>, std::remove_const_t<T>>
{
};

template <class T>
struct Codec<std::unique_ptr<T>> : Detail::NullableCodec<std::unique_ptr<T>, T>
{
};

/// Declares the codec of a type whose two functions are defined in a source file. Use it inside `namespace Engine`.
#define DECLARE_CODEC(Type)                                                                                            \
    template <>                                                                                                        \
    struct Codec<Type>                                                                                                 \
    {                                                                                                                  \
        using Subject = Type;                                                                                          \
        static Value Write(const Subject& object, const WriteOptions& options);                                        \
        static void Read(const Value& value, Subject& object, const ReadOptions& options);                             \
    }

DECLARE_CODEC(std::string);
DECLARE_CODEC(Value);

// Vectors are objects with "x", "y" and so on. Content may also write a list, or one number for every axis.
DECLARE_CODEC(Vector2);
DECLARE_CODEC(Vector2Int);
DECLARE_CODEC(Vector3);
DECLARE_CODEC(Vector4);

/// An object with "r", "g", "b" and "a". Content may also write a list, "#rrggbb[aa]", or a name from the palette.
DECLARE_CODEC(Color);

/// Tells the colour codec where to look names up. The resources do this.
void SetPaletteLookup(std::optional<Color> (*lookup)(std::string_view name));

/// Reads a record that the game kept itself, mending what it cannot take as `Mending` says, rather than failing.
template <class T>
void ReadStored(const Value& value, T& object, Mending& mending)
{
    ReadOptions options;
    options.Mend = &mending;
    Codec<T>::Read(value, object, options);
    mending.Say();
}

/// The same from a text, whose mended values are logged under `what`. Throws `FormatError` only for a text that is no
/// JSON, or no object where the record is one.
template <class T>
T FromStoredJson(std::string_view text, std::string what)
{
    const Value value = Value::ParseJson(text);
    if constexpr (Detail::Record<T>)
        if (!value.IsObject())
            value.Fail("expected a map");
    Mending mending(std::move(what));
    T object{};
    ReadStored(value, object, mending);
    return object;
}

}
