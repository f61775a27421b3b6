#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <vector>

/// The interface's lettering: a rounded Latin face, with a Japanese one behind it for whatever it lacks. Lengths are in
/// ems. Glyphs are distance fields, so one picture of each serves every size, weight and outline.
namespace Engine::Font
{
/// A line is 1.2 em high, with the capitals in its middle.
constexpr float Ascent = 0.95f;
constexpr float Descent = 0.25f;

constexpr int TexelsPerEm = 56;
constexpr int SpreadTexels = 10; // how far from the glyph's edge the field
                                 // reaches, which bounds an outline

struct GlyphField
{
    int Width = 0;
    int Height = 0;
    Vector2 TopLeft{0};                  // from the pen position on the baseline
    std::vector<std::uint8_t> Distances; // rows from the top; 128 is the edge, more is inside
};

/// The file of the second face, which has both Latin and Japanese.
const char* FallbackFile();

bool HasGlyph(char32_t code);
float Advance(char32_t code);
GlyphField Render(char32_t code);
}
