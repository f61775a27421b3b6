/*
 * Stores a kind beside a number union, a text, a list and a member list, of which the kind says
 * which one counts. The typed readers convert where nothing is lost or guessed at, and otherwise
 * pass through a kind check that throws. Lookups answer a missing key with null or a shared null
 * value instead of throwing, while writing to a null value first gives it a container kind.
 */
#include "engine/core/value.h"

#include "engine/core/errors.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace Engine
{
namespace
{

// The number must take up the whole text: "12" passes, while "12px", " 12" and an empty text fail,
// as does a number out of range.
template <class T>
bool ParseWhole(std::string_view text, T& number)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

}

// Member contains a Value and is incomplete inside the class body, so what builds or destroys the
// vector of members is defined here, where it is complete.
Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

Value::Value(std::string text) : kind(Kind::String), text(std::move(text)) {}

Value::Value(double number) : kind(Kind::Real)
{
    scalar.real = number;
}

Value::Value(float number) : Value(double{number})
{
    char digits[32];
    // Prints the shortest digits that identify the float and reads them back as a double. Plain
    // widening would turn 0.1f into 0.10000000149011612.
    std::from_chars(digits, std::to_chars(digits, std::end(digits), number).ptr, scalar.real);
}

Value::Value(Kind kind, int64_t integer) : kind(kind)
{
    scalar.integer = integer;
}

// Taking the argument by value serves copy and move alike. It also makes assigning a value's own
// child to it work, because the old content is only swapped into the parameter and dies with it.
Value& Value::operator=(Value other) noexcept
{
    kind = other.kind;
    scalar = other.scalar;
    origin = other.origin;
    text.swap(other.text);
    items.swap(other.items);
    members.swap(other.members);
    return *this;
}

Value Value::Array(std::vector<Value> items)
{
    Value array(Kind::Array, 0);
    array.items = std::move(items);
    return array;
}

Value Value::Object()
{
    return {Kind::Object, 0};
}

Value Value::Object(std::initializer_list<Member> members)
{
    Value object = Object();
    object.members = members;
    return object;
}

void Value::Fail(std::string_view problem) const
{
    if (origin.File)
        throw ContentError(fmt::format("{}:{}: {}", origin.File, origin.Line, problem));
    throw FormatError(std::string(problem));
}

void Value::Expect(Kind expected, std::string_view name) const
{
    // Indexed by the kind, so the order must match the enum.
    constexpr const char* Found[] = {"nothing", "a truth value", "a number", "a number", "a text", "a list", "a map"};
    // The text itself is quoted only if the value has a file origin, as in: expected a number,
    // found a text "abc".
    if (kind != expected)
        Fail(fmt::format("expected {}, found {}{}", name, Found[static_cast<int>(kind)],
                         IsString() && origin.File ? " \"" + text + "\"" : ""));
}

bool Value::AsBool() const
{
    if (IsString() && (EqualsIgnoringCase(text, "true") || EqualsIgnoringCase(text, "false")))
        return text.size() == 4;
    // Integers pass as truth values, with anything but 0 being true; a real number fails the
    // check.
    if (kind != Kind::Integer)
        Expect(Kind::Bool, "true or false");
    return scalar.integer != 0;
}

int64_t Value::AsInteger() const
{
    if (int64_t number = 0; IsString() && ParseWhole(text, number))
        return number;
    if (kind == Kind::Real)
    {
        // 3.0 reads as 3, and 3.5 fails. NaN fails the first test because it differs from itself,
        // and infinity the second. From 2^63 upwards the cast would be undefined.
        if (scalar.real != std::trunc(scalar.real) || std::abs(scalar.real) >= 0x1p63)
            Fail(fmt::format("expected a whole number, found {}", scalar.real));
        return static_cast<int64_t>(scalar.real);
    }
    Expect(Kind::Integer, "a whole number");
    return scalar.integer;
}

double Value::AsDouble() const
{
    if (double number = 0; IsString() && ParseWhole(text, number))
        return number;
    // Integers beyond 2^53 may be rounded here.
    if (kind == Kind::Integer)
        return static_cast<double>(scalar.integer);
    Expect(Kind::Real, "a number");
    return scalar.real;
}

float Value::AsFloat() const
{
    const double number = AsDouble();
    constexpr double Largest = std::numeric_limits<float>::max();
    // A finite number outside the float range, such as 1e300, becomes the largest float, since
    // casting it would be undefined. Infinity and NaN pass through.
    return static_cast<float>(std::isfinite(number) ? std::clamp(number, -Largest, Largest) : number);
}

const std::string& Value::AsString() const
{
    Expect(Kind::String, "a text");
    return text;
}

std::string Value::AsText() const
{
    switch (kind)
    {
    case Kind::Bool: return scalar.integer ? "true" : "false";
    case Kind::Integer: return std::to_string(scalar.integer);
    case Kind::Real: return fmt::format("{}", scalar.real);
    // A string is returned as it is; null, arrays and objects fail the check and throw.
    default: return AsString();
    }
}

const std::vector<Value>& Value::Items() const
{
    Expect(Kind::Array, "a list");
    return items;
}

std::vector<Value>& Value::Items()
{
    Expect(Kind::Array, "a list");
    return items;
}

const std::vector<Value::Member>& Value::Members() const
{
    Expect(Kind::Object, "a map");
    return members;
}

std::vector<Value::Member>& Value::Members()
{
    Expect(Kind::Object, "a map");
    return members;
}

const Value* Value::Find(std::string_view key) const
{
    // The first match wins. Other kinds have no members, so they yield null without a kind check.
    for (const Member& member : members)
        if (member.Key == key)
            return &member.Content;
    return nullptr;
}

Value* Value::Find(std::string_view key)
{
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value* Value::FindIgnoringCase(std::string_view key) const
{
    // An exact match goes first: with members "ID" and "Id", the key "Id" finds the second.
    if (const Value* exact = Find(key))
        return exact;
    for (const Member& member : members)
        if (EqualsIgnoringCase(member.Key, key))
            return &member.Content;
    return nullptr;
}

const Value& Value::operator[](std::string_view key) const
{
    // One null value shared by all misses, which lets v["a"]["b"] work even when "a" is missing.
    static const Value nothing;
    const Value* found = Find(key);
    return found ? *found : nothing;
}

Value& Value::Set(std::string_view key, Value value)
{
    if (IsNull())
        kind = Kind::Object;
    // A replaced member keeps its place in the order but takes over the new value's origin.
    if (Value* existing = Find(key))
        return *existing = std::move(value);
    // Throws here if this is neither an object nor was null. The returned reference lasts only
    // until the vector of members next grows or shrinks.
    Members().push_back({std::string(key), std::move(value)});
    return members.back().Content;
}

bool Value::Remove(std::string_view key)
{
    return std::erase_if(members, [&](const Member& member) { return member.Key == key; }) != 0;
}

void Value::Append(Value item)
{
    if (IsNull())
        kind = Kind::Array;
    Items().push_back(std::move(item));
}

bool Value::operator==(const Value& other) const
{
    // The integer 1 equals the real 1.0, but not true, because a truth value is no number.
    if (kind != other.kind)
        return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    switch (kind)
    {
    case Kind::Real: return scalar.real == other.scalar.real;
    case Kind::String: return text == other.text;
    case Kind::Array: return items == other.items;
    case Kind::Object:
        // Looking up each key makes the order irrelevant, and the equal count rules out extra
        // members on the other side as long as keys do not repeat.
        return members.size() == other.members.size() && std::ranges::all_of(members, [&](const Member& member) {
                   const Value* match = other.Find(member.Key);
                   return match && *match == member.Content;
               });
    default: return scalar.integer == other.scalar.integer;
    }
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // Folds only A to Z, so the locale has no influence and the bytes of non-ASCII letters must
    // match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return a.size() == b.size() && std::ranges::equal(a, b, {}, lower, lower);
}

}
