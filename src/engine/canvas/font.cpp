/*
 * Looks characters up in a short list of faces and turns their outlines into distance fields. The
 * faces open on the first lookup and stay open; character queries share one cache of face, index
 * and advance. Rendered fields are not cached here: each call rasterises the glyph, adds a margin
 * and measures how far its texels lie from the edge.
 */
#include "engine/canvas/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace Engine::Font
{
namespace
{
// Searched in this order; FallbackFile depends on the second place.
constexpr const char* FaceFiles[] = {
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/opentype/mplus/Mplus2-Medium.otf",
};

struct Glyph
{
    FT_Face Face = nullptr;
    FT_UInt Index = 0; // 0 is the face's "missing" box
    float Advance = 0;
};

class Faces
{
public:
    Faces()
    {
        if (FT_Init_FreeType(&library) != 0)
            throw std::runtime_error("FreeType cannot start");
        for (const char* file : FaceFiles)
        {
            FT_Face face = nullptr;
            if (FT_New_Face(library, file, 0, &face) != 0)
                throw std::runtime_error(std::string("Cannot read the font ") + file);
            FT_Set_Pixel_Sizes(face, 0, TexelsPerEm);
            faces.push_back(face);
        }
    }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;
    ~Faces() { FT_Done_FreeType(library); }

    const Glyph& Find(char32_t code)
    {
        // Misses are cached too. References into this map survive later insertions, so callers may
        // hold them.
        const auto [entry, isNew] = glyphs.try_emplace(code);
        Glyph& glyph = entry->second;
        if (!isNew)
            return glyph;

        // The first face that has the character wins. If none has, the last face stays with index
        // 0, so Face is set either way.
        for (FT_Face face : faces)
            if (glyph.Index == 0)
                glyph = {face, FT_Get_Char_Index(face, code)};
        FT_Fixed advance = 0;
        // Unscaled advances are in font units: 600 in a face of 1000 units per em gives 0.6.
        FT_Get_Advance(glyph.Face, glyph.Index, FT_LOAD_NO_SCALE, &advance);
        glyph.Advance = static_cast<float>(advance) / glyph.Face->units_per_EM;
        return glyph;
    }

private:
    FT_Library library = nullptr;
    std::vector<FT_Face> faces;
    std::unordered_map<char32_t, Glyph> glyphs;
};

/// Each texel's distance to the edge of the shape whose coverage is given, with `SpreadTexels` of margin all round.
/// FreeType can make such a field too, but takes so long that a page of new Japanese would stall the game.
std::vector<std::uint8_t> MeasureDistances(const std::vector<float>& coverage, int width, int height)
{
    constexpr float spread = SpreadTexels;
    // Starting at the full spread caps the result: texels out of reach end at exactly 0 or 255.
    std::vector<float> squared(coverage.size(), spread * spread);
    for (int y = SpreadTexels; y < height - SpreadTexels; ++y)
        for (int x = SpreadTexels; x < width - SpreadTexels; ++x)
        {
            const auto at = [&](int dx, int dy) { return coverage[(y + dy) * width + x + dx]; };
            const bool bordersNothing = std::min({at(-1, 0), at(1, 0), at(0, -1), at(0, 1)}) == 0;
            // Only partly covered texels, and full ones beside an empty one, spread distances.
            if (at(0, 0) == 0 || (at(0, 0) == 1 && !bordersNothing))
                continue;

            // The edge crosses this texel, the further out the more of it is covered.
            const Vector2 outwards(at(-1, 0) - at(1, 0), at(0, -1) - at(0, 1));
            // Coverage 0.75 moves the edge a quarter texel outwards; 0.5 leaves it central. The
            // floor avoids dividing by zero where opposite neighbours balance.
            const Vector2 edge = outwards * ((at(0, 0) - 0.5f) / std::max(glm::length(outwards), 1e-3f));
            for (int dy = -SpreadTexels; dy <= SpreadTexels; ++dy)
            {
                float* row = &squared[(y + dy) * width + x];
                const float down = static_cast<float>(dy) - edge.y;
                for (int dx = -SpreadTexels; dx <= SpreadTexels; ++dx)
                {
                    const float across = static_cast<float>(dx) - edge.x;
                    row[dx] = std::min(row[dx], across * across + down * down);
                }
            }
        }

    std::vector<std::uint8_t> distances(coverage.size());
    for (size_t i = 0; i < distances.size(); ++i)
    {
        const float inside = std::copysign(std::sqrt(squared[i]), coverage[i] - 0.5f);
        // Five texels inside gives 127.5 * 1.5, stored as 191; on the edge, 127.5 rounds to 128.
        distances[i] = static_cast<std::uint8_t>(std::lround(127.5f * (1 + inside / spread)));
    }
    return distances;
}

const Glyph& Find(char32_t code)
{
    static Faces faces;
    return faces.Find(code);
}
} // namespace

const char* FallbackFile()
{
    return FaceFiles[1];
}

bool HasGlyph(char32_t code)
{
    return Find(code).Index != 0;
}

float Advance(char32_t code)
{
    return Find(code).Advance;
}

GlyphField Render(char32_t code)
{
    const Glyph& glyph = Find(code);
    // The slot belongs to the face and is refilled by each load, so it is read only after the load
    // below. A character without a picture, such as a space, yields an empty field.
    const FT_GlyphSlotRec& slot = *glyph.Face->glyph;
    if (FT_Load_Glyph(glyph.Face, glyph.Index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 || slot.bitmap.rows == 0)
        return {};

    const Vector2Int size(slot.bitmap.width, slot.bitmap.rows);
    GlyphField field{size.x + 2 * SpreadTexels, size.y + 2 * SpreadTexels};
    field.TopLeft = Vector2(slot.bitmap_left - SpreadTexels, slot.bitmap_top + SpreadTexels) / float{TexelsPerEm};
    // Filled by stepping the pitch, as bitmap rows may be padded beyond their width.
    std::vector<float> coverage(static_cast<size_t>(field.Width) * field.Height);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            coverage[(y + SpreadTexels) * field.Width + x + SpreadTexels] =
                static_cast<float>(slot.bitmap.buffer[y * slot.bitmap.pitch + x]) / 255;
    field.Distances = MeasureDistances(coverage, field.Width, field.Height);
    return field;
}
}
