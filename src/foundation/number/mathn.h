#pragma once

#include "foundation/number/number.h"

#include <functional>
#include <span>

/// Mathematics over big numbers.
namespace Velmora::Mathn
{
/// The significant digits that the player sees, and that wallets therefore
/// compare.
inline constexpr int DefaultComparisonPrecision = 3;
inline constexpr Number IsZeroTolerance{1, -4};

inline Number Min(Number a, Number b)
{
    return a < b ? a : b;
}
inline Number Max(Number a, Number b)
{
    return a > b ? a : b;
}
/// Zero when there are no values.
Number Min(std::span<const Number> values);
Number Max(std::span<const Number> values);

Number Abs(Number number);
inline bool IsNegative(Number number)
{
    return number.DecimalValue() < 0;
}
bool IsApproximatelyZero(Number number);
bool Approximately(Number a, Number b, Number tolerance = IsZeroTolerance);

/// Cuts to `precision` significant digits without rounding up: 19.99
/// becomes 19.9.
Number Truncate(Number number, int precision);
/// Multiplies `power` times, so it is meant for small counts. One for a power
/// of 0 or less.
Number Pow(Number number, int power);
/// `t` is clamped to [0, 1].
Number Lerp(Number from, Number to, float t);

/// The n-th term: initial * difference^(n - 1).
Number GeometricProgressionProduct(int initial, int difference, int n);
/// The sum of the terms 1 to n.
Number GeometricProgressionProductsSum(int initial, int difference, int n);

template <class Items, class Selector = std::identity>
Number Sum(Items&& items, Selector selector = {})
{
    Number sum;
    for (auto&& item : items)
        sum += std::invoke(selector, item);
    return sum;
}
} // namespace Velmora::Mathn
