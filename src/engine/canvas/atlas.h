#pragma once

#include "engine/canvas/sprite.h"

#include <optional>

namespace Engine
{

class Texture;

/// Where a picture lies in the atlas. Its colours are premultiplied by their opacity.
struct AtlasRegion
{
    /// Null for a picture with nothing in it.
    const Texture* Page = nullptr;
    /// The texture coordinates of the bottom left and the top right corner.
    Vector2 UvMin{0};
    Vector2 UvMax{0};
    /// Set when the stretched middle of a sliced sprite is all one colour, and so needs no texture.
    std::optional<Color> PlainMiddle;
};

struct AtlasGlyph
{
    AtlasRegion Region;
    /// In ems from the pen position.
    Rect Bounds;
};

/// The few large textures that sprites and glyphs share, so that a whole screen is a handful of draw calls. The build
/// turns each drawing into a picture; a picture is packed here when it is first drawn, at about the size it is shown
/// at, so only what a player sees is loaded and no mipmaps are needed. Regions last for the life of the process.
namespace Atlas
{

/// `pixelsWide` is how wide the whole sprite appears on the screen.
const AtlasRegion& Place(const Sprite& sprite, float pixelsWide);

/// Holds the glyph's distance field in all four channels.
const AtlasGlyph& PlaceGlyph(char32_t code);

/// A patch of opaque white.
const AtlasRegion& White();

}
}
