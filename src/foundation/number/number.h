#pragma once

#include "engine/core/record_needs.h"
#include "foundation/prelude.h"
#include "foundation/text/culture.h"
#include "foundation/util/saturate.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace Velmora
{
/// The number of the economy: a mantissa times a power of 1000, so that amounts
/// may grow far beyond a double. A finite mantissa other than zero lies in [1,
/// 1000) by magnitude, and zero has power 0. Arithmetic never fails: the power
/// stops at its limits, and dividing by zero gives an infinite mantissa.
///
/// Amounts differ in size from one operation to the next, which defeats the
/// processor's branch prediction. The common paths therefore choose between
/// values by indexing and not by branching.
class Number
{
public:
    static constexpr std::uint32_t POWER_SCALE = 1000;
    static constexpr std::uint32_t SCIENTIFIC_SCALE = 10;
    /// Across a wider gap of powers, the smaller term of a sum lies below the
    /// digits that a double keeps.
    static constexpr std::int64_t MaxDigitsPrecision = 5;
    static constexpr int PowerScaleDigitCount = 3;

    static const Number Zero;
    static const Number One;
    static const Number Epsilon;
    static const Number Infinity;
    static const Number NegativeInfinity;

    constexpr Number() = default;

    constexpr explicit Number(double decimalValue, std::int64_t powerValue = 0)
        : mantissa(decimalValue), power(powerValue)
    {
        const double magnitude = __builtin_fabs(mantissa);
        if (magnitude >= 1 && magnitude < Scale * Scale && power != MaxPower) [[likely]]
        {
            const bool carries = magnitude >= Scale;
            mantissa /= ScaleIf[carries];
            power += carries;
        }
        else
            Normalize();
    }

    constexpr double DecimalValue() const { return mantissa; }
    constexpr std::int64_t PowerValue() const { return power; }

    explicit operator double() const;
    explicit operator float() const { return static_cast<float>(static_cast<double>(*this)); }
    /// Drops the fraction and stops at the limits of an int.
    explicit operator int() const;

    constexpr Number operator-() const { return Number(-mantissa, power); }
    friend Number operator+(Number x, Number y);
    friend Number operator-(Number x, Number y) { return x + Unnormalized(-y.mantissa, y.power); }
    friend constexpr Number operator*(Number x, Number y)
    {
        return Number(x.mantissa * y.mantissa, SaturatingAdd(x.power, y.power));
    }
    friend constexpr Number operator*(Number x, double factor) { return Number(x.mantissa * factor, x.power); }
    friend constexpr Number operator/(Number x, Number y)
    {
        return Number(x.mantissa / y.mantissa, SaturatingSubtract(x.power, y.power));
    }

    Number& operator+=(Number other) { return *this = *this + other; }
    Number& operator-=(Number other) { return *this = *this - other; }
    Number& operator*=(Number other) { return *this = *this * other; }
    Number& operator*=(double factor) { return *this = *this * factor; }
    Number& operator/=(Number other) { return *this = *this / other; }

    /// -1, 0 or 1.
    int CompareTo(Number other) const
    {
        const int order = Order(other);
        return (order > 0) - (order < 0);
    }

    friend bool operator==(Number x, Number y) { return x.Order(y) == 0; }
    friend std::weak_ordering operator<=>(Number x, Number y) { return x.Order(y) <=> 0; }
    friend bool operator<(Number x, Number y) { return x.Order(y) < 0; }
    friend bool operator>(Number x, Number y) { return x.Order(y) > 0; }
    friend bool operator<=(Number x, Number y) { return x.Order(y) <= 0; }
    friend bool operator>=(Number x, Number y) { return x.Order(y) >= 0; }
    std::int32_t GetHashCode() const;

    /// What the player reads, cut (not rounded) to three digits:
    /// 999, 1.23K, 45.6aa. An amount below one shows as zero in `format` when
    /// `truncateApproximatelyZero` is set, and as a plain decimal otherwise.
    std::string ToNiceString(bool truncateApproximatelyZero, std::string_view format = "0.00") const;
    std::string ToString() const { return ToNiceString(true, "0.00"); }
    /// Mantissa and power as they are stored, for debugging.
    std::string ToString(std::string_view format, const Culture& culture = Culture::Invariant()) const;
    std::string ToFullPrecisionString() const { return ToString("R"); }
    /// The form in saves and settings: 150, 1.5E+12, 5E-1.
    std::string ToScientificNotationString(const Culture& culture = Culture::Invariant()) const;

    /// Reads the scientific form, and makes `culture` the current culture of the
    /// calling thread. Throws FormatError, or OverflowError for an exponent
    /// beyond 64 bits.
    static Number Parse(std::string_view text, const Culture& culture = Culture::Invariant());

    static std::string_view GetSignString(std::int64_t number) { return number < 0 ? "-" : "+"; }
    /// "", "K", "M", "B", "T", then "aa" to "zz", "aaa" and so on.
    static std::string GetPowerName(std::int64_t power);

private:
    static constexpr double Scale = POWER_SCALE;
    static constexpr double ScaleIf[] = {1, Scale};
    static constexpr std::int64_t MinPower = std::numeric_limits<std::int64_t>::min();
    static constexpr std::int64_t MaxPower = std::numeric_limits<std::int64_t>::max();

    static constexpr Number Unnormalized(double mantissa, std::int64_t power)
    {
        Number number;
        number.mantissa = mantissa;
        number.power = power;
        return number;
    }

    constexpr void Normalize()
    {
        if (mantissa == 0)
            power = 0;
        else if (!__builtin_isinf(mantissa))
        {
            for (; __builtin_fabs(mantissa) < 1 && power != MinPower; --power)
                mantissa *= Scale;
            for (; __builtin_fabs(mantissa) >= Scale && power != MaxPower; ++power)
                mantissa /= Scale;
        }
    }

    /// Negative, zero or positive. Amounts are ordered by sign, then by power (the higher power is the smaller amount
    /// below zero), then by mantissa. Signs are as likely either way, so the three comparisons are weighed together
    /// and not chosen between; only a NaN takes a branch. `~power` reverses the powers' order without overflow.
    int Order(Number other) const
    {
        const double a = mantissa;
        const double b = other.mantissa;
        if (__builtin_isunordered(a, b)) [[unlikely]]
            return OrderWithNaN(*this, other);
        const bool belowA = a < 0;
        const bool belowB = b < 0;
        const int signs = ((a > 0) - belowA) - ((b > 0) - belowB);
        const std::int64_t powerA = power ^ -static_cast<std::int64_t>(belowA);
        const std::int64_t powerB = other.power ^ -static_cast<std::int64_t>(belowB);
        return 4 * signs + 2 * ((powerA > powerB) - (powerA < powerB)) + (a > b) - (a < b);
    }

    /// A NaN is ordered by its power against any amount, and below it at the same power.
    static int OrderWithNaN(Number x, Number y);

    double mantissa = 0;
    std::int64_t power = 0;
};

inline constexpr Number Number::Zero{};
inline constexpr Number Number::One{1};
inline constexpr Number Number::Epsilon{std::numeric_limits<double>::denorm_min(), MinPower};
inline constexpr Number Number::Infinity{std::numeric_limits<double>::infinity(), MaxPower};
inline constexpr Number Number::NegativeInfinity{-std::numeric_limits<double>::infinity(), MaxPower};
} // namespace Velmora

template <>
struct std::hash<Velmora::Number>
{
    std::size_t operator()(Velmora::Number number) const { return static_cast<std::uint32_t>(number.GetHashCode()); }
};

namespace Engine
{
/// Written as its scientific text; also read from a plain number, and from null
/// as zero.
DECLARE_CODEC(Velmora::Number);

/// An amount from outside is finite and, unless its record says otherwise, not below zero.
template <>
struct Soundness<Velmora::Number>
{
    static void Check(Needs& needs, Velmora::Number number);
};
} // namespace Engine
