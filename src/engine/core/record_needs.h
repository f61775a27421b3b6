#pragma once

#include "engine/core/record.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

// What a record that comes from outside must hold before the game takes it. Walking the members that `Describe`
// lists, every number must be finite and not below zero.
// A record states what more it needs, or which members may be negative, in a function of its own:
//
//     static void Require(Engine::Needs& needs, const ShopSettings& self)
//     {
//         needs.Positive("price", self.Price).NotEmpty("rows", self.Rows);
//     }
//
// `Require` runs before the members are walked, so that `MayBeNegative` applies to them; keys name the record's own
// members. The first value that fails ends the check with `UnsoundValueError`, which names the path to it.
namespace Engine
{

struct UnsoundValueError : FormatError
{
    using FormatError::FormatError;
};

class Needs;

/// What a value of a type that is neither a record nor a container must hold. Specialise it with
/// `static void Check(Needs&, const T&)` beside the type's codec.
template <class T>
struct Soundness;

namespace Detail
{

template <class T>
concept HasRequire = requires(Needs& needs, const T& self)
{
    T::Require(needs, self);
};

template <class T>
concept HasSoundness = requires(Needs& needs, const T& value)
{
    Soundness<T>::Check(needs, value);
};

}

class Needs
{
public:
    /// Throws `UnsoundValueError` at the first value that fails.
    template <class T>
    void Check(const T& value)
    {
        using Detail::Dictionary, Detail::List, Detail::Nullable, Detail::Record;
        if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>)
            return;
        else if constexpr (std::is_arithmetic_v<T>)
            CheckNumber(static_cast<double>(value));
        else if constexpr (Nullable<T>)
        {
            if (value)
                Check(*value);
        }
        else if constexpr (Dictionary<T>)
        {
            for (const auto& [key, mapped] : value)
            {
                Enter(KeyName(key));
                Check(mapped);
                Leave();
            }
        }
        else if constexpr (List<T>)
        {
            size_t index = 0;
            for (const auto& item : value)
            {
                Enter(fmt::format("[{}]", index++));
                Check(item);
                Leave();
            }
        }
        else if constexpr (Record<T>)
            CheckRecord(value);
        else if constexpr (std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4>)
        {
            for (int axis = 0; axis < T::length(); ++axis)
                if (!std::isfinite(value[axis]))
                    Refuse("", fmt::format("has {} on an axis", value[axis]));
        }
        else if constexpr (Detail::HasSoundness<T>)
            Soundness<T>::Check(*this, value);
    }

    // The members as `Describe` lists them.
    template <class T>
    Needs& operator()(std::string_view key, const T& member)
    {
        return Always(key, member);
    }

    template <class T>
    Needs& operator()(std::string_view key, const T& member, const std::type_identity_t<T>&)
    {
        return Always(key, member);
    }

    template <class T>
    Needs& Always(std::string_view key, const T& member)
    {
        Enter(std::string(key));
        Check(member);
        Leave();
        return *this;
    }

    // What a record states in `Require`.

    /// The member may hold a negative number; it must still be finite.
    Needs& MayBeNegative(std::string_view key)
    {
        frames.back().Signed.emplace_back(key);
        return *this;
    }

    template <class N>
    Needs& Positive(std::string_view key, const N& value)
    {
        return That(value > N{}, key, "must be above zero");
    }

    template <class Container>
    Needs& NotEmpty(std::string_view key, const Container& items)
    {
        return That(!items.empty(), key, "must not be empty");
    }

    template <class N>
    Needs& Within(std::string_view key, const N& value, const std::type_identity_t<N>& least,
                  const std::type_identity_t<N>& most)
    {
        return That(value >= least && value <= most, key, fmt::format("must lie between {} and {}", least, most));
    }

    /// `low` must not lie above `high`.
    template <class N>
    Needs& Ordered(std::string_view lowKey, const N& low, std::string_view highKey, const N& high)
    {
        return That(!(high < low), lowKey, fmt::format("must not lie above {}", highKey));
    }

    /// The most seconds that a clock can hold: the largest count of 100-nanosecond ticks in 64 bits.
    static constexpr double LongestSeconds = 922337203685.0;

    /// A length of time that a clock can hold.
    Needs& Seconds(std::string_view key, double seconds)
    {
        return That(seconds <= LongestSeconds, key,
                    fmt::format("is {} seconds, longer than a clock can hold", seconds));
    }

    /// An amount that the game counts in an integer which holds up to `most`.
    template <class N>
    Needs& CountedUpTo(std::string_view key, const N& value, int64_t most)
    {
        const auto number = static_cast<double>(value);
        return That(number >= 0 && number <= static_cast<double>(most), key,
                    fmt::format("must lie between 0 and {}", most));
    }

    /// The member holds one of its enumeration's named members.
    template <DescribedEnum T>
    Needs& Named(std::string_view key, T member)
    {
        const auto number = static_cast<int64_t>(member);
        return That(NamesOfEnum(member).NameOf(number) != std::to_string(number), key,
                    fmt::format("is {}, which names nothing", number));
    }

    Needs& That(bool holds, std::string_view key, std::string_view what)
    {
        if (!holds)
            Refuse(key, what);
        return *this;
    }

    /// Names the value at `key` below the current one, or the current one itself.
    [[noreturn]] void Refuse(std::string_view key, std::string_view what) const
    {
        std::string path;
        for (const Frame& frame : frames)
            Join(path, frame.Key);
        Join(path, key);
        throw UnsoundValueError(fmt::format("{} {}", path.empty() ? "The value" : path, what));
    }

    /// For the soundness of a number type: whether the member being checked, or the list that holds it, may be
    /// negative.
    bool NegativeAllowed() const
    {
        size_t member = frames.size() - 1;
        while (member > 0 && frames[member].Key.starts_with('['))
            --member;
        if (member == 0)
            return false;
        const std::vector<std::string>& allowed = frames[member - 1].Signed;
        return std::ranges::find(allowed, frames[member].Key) != allowed.end();
    }

private:
    struct Frame
    {
        std::string Key;
        std::vector<std::string> Signed;
    };

    template <class T>
    void CheckRecord(const T& record)
    {
        // A record's frame is the one that its members' keys are entered below.
        if constexpr (Detail::HasRequire<T>)
            T::Require(*this, record);
        T::Describe(*this, record);
        frames.back().Signed.clear();
    }

    void CheckNumber(double number)
    {
        if (!std::isfinite(number))
            Refuse("", fmt::format("is {}, not a finite number", number));
        if (number < 0 && !NegativeAllowed())
            Refuse("", fmt::format("is {}, below zero", number));
    }

    template <class Key>
    static std::string KeyName(const Key& key)
    {
        if constexpr (std::same_as<Key, std::string>)
            return "[" + key + "]";
        else if constexpr (DescribedEnum<Key>)
            return "[" + EnumName(key) + "]";
        else
            return fmt::format("[{}]", key);
    }

    static void Join(std::string& path, std::string_view key)
    {
        if (!path.empty() && !key.empty() && !key.starts_with('['))
            path += '.';
        path += key;
    }

    void Enter(std::string key) { frames.push_back({std::move(key), {}}); }
    void Leave() { frames.pop_back(); }

    std::vector<Frame> frames{Frame{}};
};

/// Throws `UnsoundValueError` unless the value holds what its type needs.
template <class T>
void CheckNeeds(const T& value)
{
    Needs needs;
    needs.Check(value);
}

}
