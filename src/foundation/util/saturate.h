/*
 * Converts, adds, subtracts and multiplies integers so that a result out of range becomes the
 * nearest limit instead of overflowing.
 */
#pragma once

#include <concepts>
#include <limits>

namespace Velmora
{
/// Drops the fraction like a cast, but stops at the integer's limits and turns
/// NaN into 0.
template <std::integral Integer>
constexpr Integer SaturatingCast(double value)
{
    using Limits = std::numeric_limits<Integer>;
    // Only NaN differs from itself. It must go first, since it would fail both comparisons below
    // and reach the cast.
    if (value != value)
        return 0;
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    // The comparison includes equality because the largest 64-bit value rounds up to 2^63 as a
    // double, which the cast could not hold.
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return static_cast<Integer>(value);
}

template <std::signed_integral Integer>
constexpr Integer SaturatingAdd(Integer a, Integer b)
{
    Integer sum = 0;
    // A sum overflows only if both signs agree, so b alone tells the direction: in 8 bits, 100 +
    // 100 gives 127.
    if (__builtin_add_overflow(a, b, &sum)) [[unlikely]]
        return b > 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
    return sum;
}

template <std::signed_integral Integer>
constexpr Integer SaturatingSubtract(Integer a, Integer b)
{
    Integer difference = 0;
    // A difference overflows only if the signs differ, so a negative b means too large.
    if (__builtin_sub_overflow(a, b, &difference)) [[unlikely]]
        return b < 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
    return difference;
}
template <std::signed_integral Integer>
constexpr Integer SaturatingMultiply(Integer a, Integer b)
{
    Integer product = 0;
    // Neither factor can be 0 here, so equal signs mean too large.
    if (__builtin_mul_overflow(a, b, &product)) [[unlikely]]
        return (a < 0) == (b < 0) ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
    return product;
}
} // namespace Velmora
