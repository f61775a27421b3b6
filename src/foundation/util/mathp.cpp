/*
 * Implements clamping, interpolation, angle wrapping, rounding to multiples and digit helpers. The
 * rounding functions deal with small and negative numbers themselves and leave the rest to one
 * helper that works in 64 bits.
 */
#include "foundation/util/mathp.h"

#include "foundation/errors.h"
#include "foundation/util/saturate.h"

#include <cmath>

namespace Velmora::Mathp
{
namespace
{
int MultipleBelow(std::int64_t value, int multiple)
{
    if (multiple == 0)
        throw OutOfRangeError("multiple");
    // Division drops the remainder: 16 / 5 * 5 is 15. The 64-bit value leaves room for what
    // callers add near the largest int.
    const std::int64_t result = value / multiple * multiple;
    return SaturatingCast<int>(static_cast<double>(result));
}
} // namespace

double Clamp(double value, double min, double max)
{
    if (value < min)
        return min;
    return value > max ? max : value;
}

double Clamp01(double value)
{
    return Clamp(value, 0, 1);
}

double InverseLerp(double a, double b, double value)
{
    // Equal ends would divide by zero. Reversed ends work: from 10 to 0, 7.5 gives 0.25.
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float InverseLerpUnclamped(float a, float b, float value)
{
    return a == b ? 0 : (value - a) / (b - a);
}

float WrapAngle180(float angle)
{
    // fmod keeps the sign of its input, so the extra 360 keeps angles down to -540 from going
    // negative. For 190: 730 leaves 10, giving -170.
    return std::fmod(angle + 180 + 360, 360.0f) - 180;
}

float SumMultipliers(std::span<const float> multipliers)
{
    // 1 is neutral, so an empty list gives 1.
    float result = 1;
    for (const float multiplier : multipliers)
        result = SumMultipliers(result, multiplier);
    return result;
}

int CeilToMultipleOf5(int value)
{
    return CeilToNearestMultiple(value, 5);
}

int CeilToMultipleOf5(float value)
{
    return CeilToMultipleOf5(SaturatingCast<int>(std::ceil(value)));
}

int CeilToNearestMultiple(int n, int multiple)
{
    if (n == 0)
        return 0;
    // 12 with multiple 5 becomes 16 and is cut to 15; 10 becomes 14 and stays 10.
    return n < multiple ? multiple : MultipleBelow(std::int64_t{n} + multiple - 1, multiple);
}

int FloorToNearestMultiple(int n, int multiple)
{
    return n < multiple ? 0 : MultipleBelow(n, multiple);
}

int ToNearestMultiple(int n, int multiple)
{
    if (n == 0)
        return 0;
    return n < multiple ? multiple : MultipleBelow(std::int64_t{n} + multiple / 2, multiple);
}

int GetFirstDigits(int number, int digits)
{
    const double limit = std::pow(10.0, digits);
    // A double can hold the magnitude of the smallest int, which an int cannot.
    double magnitude = std::abs(static_cast<double>(number));
    while (magnitude >= limit && magnitude > 0)
        magnitude = std::trunc(magnitude / 10);
    return SaturatingCast<int>(magnitude);
}

bool IsPowerOfTwo(int value)
{
    const auto bits = static_cast<unsigned>(value);
    // Subtracting 1 flips the lowest set bit and those below it, so only a single set bit leaves
    // 0: 8 & 7 is 0, 6 & 5 is 4.
    return (bits & (bits - 1)) == 0;
}
} // namespace Velmora::Mathp
