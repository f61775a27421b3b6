#pragma once

#include "engine/core/record.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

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
//
// Each rule below stands for one meaning of a number, so that every number of that meaning is held to the same
// bounds: a count that the game allocates for (`Count`), a length of time (`Seconds`), a period that repeats and is
// read as a rate (`Period`), a factor by which something grows (`Growth`), a multiplier of what a player earns
// (`Multiplier`), the chances of a draw (`Chances`), seconds of a city's production (`ProductionSeconds`). Each rule
// also tells a `Needs` that watches for tools (`Watch`) the values at and just beyond its bounds.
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
        if (std::ranges::find(frames.back().Unread, key) != frames.back().Unread.end())
            return *this;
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

    /// The format carries the member, but the game never reads it: it is not checked at all.
    Needs& Unread(std::string_view key)
    {
        frames.back().Unread.emplace_back(key);
        return *this;
    }

    template <class N>
    Needs& Positive(std::string_view key, const N& value)
    {
        WatchEdges(key, {0.0, Above(N{})});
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
        WatchEdges(key, {static_cast<double>(least), Below(least), static_cast<double>(most), Above(most)});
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
    /// The shortest period that the game can play out. The frame clock moves a frame at a time, a round lasts at
    /// least one frame, and the game draws at most 120 frames a second; a shorter round would be rated, and paid
    /// while the player is away, at more rounds than the game can play.
    static constexpr double ShortestPeriod = 1.0 / 120;
    /// The largest multiplier of what a player earns: offers show what it adds as a percentage worked out in a
    /// float, which must stay finite.
    static constexpr float MostMultiplier = 1e36f;

    /// A length of time that a clock can hold, once the game has multiplied it by up to `times`; 0 is no time.
    template <class N>
    Needs& Seconds(std::string_view key, N seconds, int times = 1)
    {
        const double most = LongestSeconds / times;
        WatchEdges(key, {most, Above(most)});
        return That(seconds <= most, key,
                    times == 1 ? fmt::format("is {} seconds, longer than a clock can hold", seconds)
                               : fmt::format("is {} seconds, longer than a clock can hold once multiplied by {}",
                                             seconds, times));
    }

    /// The length of a round, or of anything else that repeats and is read as so many a second.
    template <class N>
    Needs& Period(std::string_view key, N seconds)
    {
        WatchEdges(key, {ShortestPeriod, Below(ShortestPeriod), LongestSeconds, Above(LongestSeconds)});
        return That(seconds >= ShortestPeriod && seconds <= LongestSeconds, key,
                    fmt::format("is {} seconds, which is no round that the clock can play: it must lie between 1/120 "
                                "and {}",
                                seconds, LongestSeconds));
    }

    /// A period, where 0 means that there is none.
    template <class N>
    Needs& PeriodOrOff(std::string_view key, N seconds)
    {
        WatchEdges(key, {0.0});
        return seconds == 0 ? *this : Period(key, seconds);
    }

    /// An amount that the game counts in an integer which holds up to `most`.
    template <class N>
    Needs& CountedUpTo(std::string_view key, const N& value, int64_t most)
    {
        const auto number = static_cast<double>(value);
        WatchEdges(key, {0.0, -1.0, static_cast<double>(most), static_cast<double>(most) + 1});
        return That(number >= 0 && number <= static_cast<double>(most), key,
                    fmt::format("must lie between 0 and {}", most));
    }

    /// A count of things that the game makes or keeps room for (guests, seats, places in a queue, cards of one
    /// draw): up to `most`, which is what the content can show, or what memory can hold.
    Needs& Count(std::string_view key, int64_t value, int64_t most, std::string_view why)
    {
        WatchEdges(key, {0.0, -1.0, static_cast<double>(most), static_cast<double>(most) + 1});
        return That(value >= 0 && value <= most, key, fmt::format("must lie between 0 and {}, {}", most, why));
    }

    /// Seconds of a city's production, which the game turns into money in an `int` of seconds after it has
    /// multiplied them by up to `times`.
    template <class N>
    Needs& ProductionSeconds(std::string_view key, const N& value, int times = 1)
    {
        return CountedUpTo(key, value, std::numeric_limits<int>::max() / times);
    }

    /// A factor by which a price or an income grows from one level to the next: at least 1, so that it never falls.
    Needs& Growth(std::string_view key, float factor)
    {
        WatchEdges(key, {1.0, Below(1.0f)});
        return That(factor >= 1, key,
                    fmt::format("is {}, a growth that would make it fall: it must be 1 or more", factor));
    }

    /// What something multiplies a player's earnings by: at least 1, since less would take from what the player
    /// gets without it. 0 may stand for "no such offer" where the record says so.
    Needs& Multiplier(std::string_view key, float factor) { return Within(key, factor, 1.0f, MostMultiplier); }

    Needs& MultiplierOrOff(std::string_view key, float factor)
    {
        WatchEdges(key, {0.0});
        return factor == 0 ? *this : Multiplier(key, factor);
    }

    /// The chances of one draw at `where`, each from 0 to 1, of which one at least must be above 0 for anything to
    /// be drawn. Their keys lie below `where`.
    Needs& Chances(std::string_view where, std::initializer_list<std::pair<std::string_view, float>> chances)
    {
        const auto below = [where](std::string_view key) {
            return where.empty() ? std::string(key) : fmt::format("{}.{}", where, key);
        };
        bool any = false;
        std::vector<std::string_view> keys;
        for (const auto& [key, chance] : chances)
        {
            Within(below(key), chance, 0.0f, 1.0f);
            any = any || chance > 0;
            keys.push_back(key);
        }
        if (edges)
        {
            Edge none;
            for (const std::string_view key : keys)
                none.Values.push_back({PathTo(below(key)), 0.0});
            edges->push_back(std::move(none));
        }
        return That(any, where,
                    fmt::format("has no chance above 0 among {}, so that no draw can happen", fmt::join(keys, ", ")));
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
        const std::string path = PathTo(key);
        throw UnsoundValueError(fmt::format("{} {}", path.empty() ? "The value" : path, what));
    }

    /// The path of the value at `key` below the current one, as a refusal names it.
    std::string PathTo(std::string_view key) const
    {
        std::string path;
        for (const Frame& frame : frames)
            Join(path, frame.Key);
        Join(path, key);
        return path;
    }

    /// Values that lie at a bound, or just beyond it, and where to put them: one edge may need several.
    struct Edge
    {
        struct Setting
        {
            std::string Path;
            double Value = 0;
        };
        std::vector<Setting> Values;
    };

    /// For tools: from now on, each rule also adds its edges here, while it checks as usual.
    void Watch(std::vector<Edge>& found) { edges = &found; }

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
        std::vector<std::string> Unread;
    };

    template <class T>
    void CheckRecord(const T& record)
    {
        // A record's frame is the one that its members' keys are entered below.
        if constexpr (Detail::HasRequire<T>)
            T::Require(*this, record);
        T::Describe(*this, record);
        frames.back().Signed.clear();
        frames.back().Unread.clear();
    }

    void WatchEdges(std::string_view key, std::initializer_list<double> values)
    {
        if (edges)
            for (const double value : values)
                edges->push_back({{{PathTo(key), value}}});
    }

    /// The next value of its type past `bound`, upwards or downwards.
    template <class N>
    static double Above(N bound)
    {
        if constexpr (std::is_integral_v<N>)
            return static_cast<double>(bound) + 1;
        else if constexpr (std::is_floating_point_v<N>)
            return static_cast<double>(std::nextafter(bound, std::numeric_limits<N>::infinity()));
        else
            return std::nextafter(static_cast<double>(bound), std::numeric_limits<double>::infinity());
    }
    template <class N>
    static double Below(N bound)
    {
        if constexpr (std::is_integral_v<N>)
            return static_cast<double>(bound) - 1;
        else if constexpr (std::is_floating_point_v<N>)
            return static_cast<double>(std::nextafter(bound, -std::numeric_limits<N>::infinity()));
        else
            return std::nextafter(static_cast<double>(bound), -std::numeric_limits<double>::infinity());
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
    std::vector<Edge>* edges = nullptr;
};

/// Throws `UnsoundValueError` unless the value holds what its type needs.
template <class T>
void CheckNeeds(const T& value)
{
    Needs needs;
    needs.Check(value);
}

}
