/*
 * Defines colour constants and a blend function, all usable at compile time. Most constants are
 * written as byte values and pass through one converter, which yields channels from 0 to 1.
 */
#pragma once

#include "foundation/prelude.h"

/// Named colours for log lines and debug drawing. The game's own colours are in
/// its palette.
namespace Velmora::ColorPresets
{
// Gives an opaque colour. The parameters are floats so that the division keeps its fraction: 128
// becomes about 0.502, where whole numbers would give 0. Nothing is clamped, so arguments should
// stay within 0 to 255.
constexpr Color FromBytes(float red, float green, float blue)
{
    return {red / 255, green / 255, blue / 255, 1};
}

inline constexpr Color Clear = Color::Clear();
// Exactly half, which no whole byte value gives: 127 / 255 is about 0.498 and 128 / 255 about
// 0.502.
inline constexpr Color Gray = {0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Grey = Gray;
inline constexpr Color Red = FromBytes(255, 0, 0);
inline constexpr Color Green = FromBytes(0, 255, 0);
inline constexpr Color Blue = FromBytes(0, 0, 255);
inline constexpr Color White = FromBytes(255, 255, 255);
inline constexpr Color Black = FromBytes(0, 0, 0);
inline constexpr Color Yellow = FromBytes(255, 235, 4);
inline constexpr Color Cyan = FromBytes(0, 255, 255);
inline constexpr Color Magenta = FromBytes(255, 0, 255);
inline constexpr Color DarkGray = FromBytes(90, 90, 90);
inline constexpr Color MintGreen = FromBytes(152, 255, 152);
inline constexpr Color Tan = FromBytes(210, 180, 140);
inline constexpr Color Lime = FromBytes(191, 255, 0);
inline constexpr Color Salmon = FromBytes(250, 128, 114);
inline constexpr Color Periwinkle = FromBytes(204, 204, 255);
inline constexpr Color Guacamole = FromBytes(121, 123, 58);
inline constexpr Color Gold = FromBytes(255, 215, 0);
inline constexpr Color ForestGreen = FromBytes(34, 139, 34);
inline constexpr Color Indigo = FromBytes(75, 0, 130);
inline constexpr Color DeepPink = FromBytes(255, 20, 147);
inline constexpr Color AquaMarine = FromBytes(127, 255, 212);
inline constexpr Color Orange = FromBytes(255, 165, 0);
inline constexpr Color Maroon = FromBytes(128, 0, 0);
inline constexpr Color SaddleBrown = FromBytes(139, 69, 19);
} // namespace Velmora::ColorPresets

namespace Velmora::ColorUtils
{
/// The screen blend, which lightens as two overlapping lights do.
constexpr float Screen(float a, float b)
{
    // Multiplies what each input leaves dark: 0.5 and 0.5 give 1 - 0.25 = 0.75. An input of 0
    // returns the other one, and an input of 1 gives 1.
    return 1 - (1 - a) * (1 - b);
}

constexpr Color Screen(Color a, Color b)
{
    // Alpha is blended like the other channels, so the result is opaque if either colour is.
    return {Screen(a.R, b.R), Screen(a.G, b.G), Screen(a.B, b.B), Screen(a.A, b.A)};
}
} // namespace Velmora::ColorUtils
