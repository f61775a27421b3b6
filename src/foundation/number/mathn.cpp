/*
 * Compares, cuts and multiplies big numbers, and leaves ordering and normalizing to the operators
 * and constructor of Number. The functions keep no state, and work on the mantissa alone only
 * where the power can stay as it is. The progression functions build on Pow, and the test for near
 * equality on Abs.
 */
#include "foundation/number/mathn.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Mathn
{
Number Min(std::span<const Number> values)
{
    return values.empty() ? Number::Zero : *std::ranges::min_element(values);
}

Number Max(std::span<const Number> values)
{
    return values.empty() ? Number::Zero : *std::ranges::max_element(values);
}

Number Abs(Number number)
{
    return Number(std::abs(number.DecimalValue()), number.PowerValue());
}

bool IsApproximatelyZero(Number number)
{
    return number < IsZeroTolerance && number > -IsZeroTolerance;
}

bool Approximately(Number a, Number b, Number tolerance)
{
    return Abs(a - b) <= tolerance;
}

Number Truncate(Number number, int precision)
{
    const double mantissa = number.DecimalValue();
    if (mantissa == 0 || !std::isfinite(mantissa))
        return number;

    // For 19.99 and precision 3 this gives 1, and the factor becomes 10; 199.9 is cut to 199, and
    // dividing yields 19.9.
    const double leadingExponent = mantissa > 0 ? std::trunc(std::log10(mantissa)) : 0;
    const double factor = std::pow(10.0, precision - 1.0 - leadingExponent);
    // Rounding far behind the cut removes the tail of a binary fraction, as in
    // 122.99999999999999.
    const double guard = std::pow(10.0, precision);
    const double whole = std::trunc(std::round(mantissa * factor * guard) / guard);
    // A scaling that overflows leaves the number as it was.
    return std::isfinite(whole) ? Number(whole / factor, number.PowerValue()) : number;
}

Number Pow(Number number, int power)
{
    Number result = Number::One;
    for (int i = 0; i < power; ++i)
        result *= number;
    return result;
}

Number Lerp(Number from, Number to, float t)
{
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

Number GeometricProgressionProduct(int initial, int difference, int n)
{
    // An n below 1 gives the first term. 5, 2 and 3 give 5 * 2^2 = 20.
    return Number(initial) * Pow(Number(difference), std::max(n, 1) - 1);
}

Number GeometricProgressionProductsSum(int initial, int difference, int n)
{
    Number sum;
    // 5, 2 and 3 add 5, 10 and 20 to 35; an n below 1 gives zero.
    for (int i = 0; i < n; ++i)
        sum += GeometricProgressionProduct(initial, difference, i + 1);
    return sum;
}
} // namespace Velmora::Mathn
