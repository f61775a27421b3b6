#include "engine/canvas/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_MODULE_H

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace Engine::Font
{
namespace
{
constexpr const char* FaceFiles[] = {
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/opentype/mplus/Mplus2-SemiBold.otf",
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
        const FT_Int spread = SpreadTexels;
        FT_Property_Set(library, "bsdf", "spread", &spread);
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
        const auto [entry, isNew] = glyphs.try_emplace(code);
        Glyph& glyph = entry->second;
        if (!isNew)
            return glyph;

        for (FT_Face face : faces)
            if (glyph.Index == 0)
                glyph = {face, FT_Get_Char_Index(face, code)};
        FT_Fixed advance = 0;
        FT_Get_Advance(glyph.Face, glyph.Index, FT_LOAD_NO_SCALE, &advance);
        glyph.Advance = static_cast<float>(advance) / glyph.Face->units_per_EM;
        return glyph;
    }

private:
    FT_Library library = nullptr;
    std::vector<FT_Face> faces;
    std::unordered_map<char32_t, Glyph> glyphs;
};

const Glyph& Find(char32_t code)
{
    static Faces faces;
    return faces.Find(code);
}
} // namespace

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
    // The field is taken from a bitmap, not from the outline: that is quicker, and blind to overlapping contours.
    const Glyph& glyph = Find(code);
    FT_GlyphSlot slot = glyph.Face->glyph;
    if (FT_Load_Glyph(glyph.Face, glyph.Index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 || slot->bitmap.rows == 0 ||
        FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0)
        return {};

    GlyphField field;
    field.Width = static_cast<int>(slot->bitmap.width);
    field.Height = static_cast<int>(slot->bitmap.rows);
    field.TopLeft = Vector2(slot->bitmap_left, slot->bitmap_top) / static_cast<float>(TexelsPerEm);
    field.Distances.resize(static_cast<size_t>(field.Width) * field.Height);
    for (int row = 0; row < field.Height; ++row)
        std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, field.Width, &field.Distances[row * field.Width]);
    return field;
}
} // namespace Engine::Font
