#pragma once

#include "foundation/time/time_span.h"

#include <numbers>
#include <span>

/// Small mathematics over plain numbers.
namespace Velmora::Mathp
{
inline constexpr int MINUTES_TO_SECONDS = 60;
inline constexpr int HOURS_TO_SECONDS = 3600;
inline constexpr int DAYS_TO_SECONDS = 86400;
inline constexpr float SQRT_2 = std::numbers::sqrt2_v<float>;

double Clamp(double value, double min, double max);
double Clamp01(double value);
/// Where `value` lies between `a` (0) and `b` (1); 0 when they are equal.
double InverseLerp(double a, double b, double value);
float InverseLerpUnclamped(float a, float b, float value);
/// Brings an angle of -540 degrees or more into [-180, 180).
float WrapAngle180(float angle);

/// How the game's multipliers combine: exactly 1 has no effect, and all others
/// add up (2 and 3 give 5).
constexpr float SumMultipliers(float a, float b)
{
    if (a == 1)
        return b;
    return b == 1 ? a : a + b;
}

constexpr float SumMultipliers(float a, float b, float c)
{
    return SumMultipliers(a, SumMultipliers(b, c));
}

float SumMultipliers(std::span<const float> multipliers);

// Rounding to a positive multiple. Only zero stays zero: other small and
// negative values become the multiple itself, except in FloorToNearestMultiple.
int CeilToMultipleOf5(int value);
int CeilToMultipleOf5(float value);
int CeilToNearestMultiple(int n, int multiple);
int FloorToNearestMultiple(int n, int multiple);
int ToNearestMultiple(int n, int multiple);

/// The leading digits of the magnitude: 12 for the first two of -12345.
int GetFirstDigits(int number, int digits);
/// Zero counts as one.
bool IsPowerOfTwo(int value);

inline TimeSpan Min(TimeSpan a, TimeSpan b)
{
    return a < b ? a : b;
}
inline TimeSpan Max(TimeSpan a, TimeSpan b)
{
    return a > b ? a : b;
}
inline TimeSpan Abs(TimeSpan a)
{
    return a < TimeSpan::Zero ? -a : a;
}
} // namespace Velmora::Mathp
