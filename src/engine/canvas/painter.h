#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/sprite.h"

#include <array>
#include <span>
#include <vector>

namespace Engine
{

class Texture;
struct AtlasRegion;
struct ShownElement;

/// Turns what canvas elements draw into triangles in screen pixels, already clipped, so that nothing but a change of
/// texture splits a draw call. Rectangles are in the units of the element being painted. It needs no graphics context.
class Painter
{
public:
    struct Vertex
    {
        Vector2 Position;
        Vector2 Uv;
        /// A texel is multiplied by x and y is added: (1, 0) for a picture, a steep step for a glyph's field.
        Vector2 Ramp;
        /// Premultiplied.
        std::array<std::uint8_t, 4> Tint;
    };

    struct Batch
    {
        /// Null for plain colour, which is far cheaper to fill.
        const Texture* Page = nullptr;
        int FirstVertex = 0;
        int VertexCount = 0;
    };

    struct Corner
    {
        Vector2 Position;
        Vector2 Uv;
    };

    /// What an element asked to be painted, before it is placed on the screen, faded and clipped.
    struct Polygon
    {
        const Texture* Page = nullptr;
        std::array<Corner, 4> Corners;
        std::uint8_t Count = 0;
        Color Tint;
        Vector2 Ramp{1, 0};
    };

    /// What an element painted, in screen pixels, so that it can paint the same again while nothing has changed.
    struct Memo
    {
        Appearance Look;
        std::vector<Vertex> Vertices;
        /// The pages of the vertices in turn, with how many of them each has.
        std::vector<std::pair<const Texture*, int>> Runs;
        bool IsKept = false;
    };

    struct GlyphStyle
    {
        Color Tint;
        /// In ems: how far the edge is pushed out.
        float Weight = 0;
        float Slant = 0;
    };

    /// Replaces the triangles by those of these elements, which come back to front.
    void PaintAll(std::span<const ShownElement> shown);

    const Rect& Area() const { return look.Area; }
    void ClipTo(const Rect& area);

    void DrawSprite(const Sprite& sprite, const Rect& area, Color tint);
    void DrawSliced(const Sprite& sprite, const Rect& area, float borderScale, Color tint);
    /// The part of the sprite that a clock's hand has swept after that share of a turn.
    void DrawSector(const Sprite& sprite, const Rect& area, float share, Color tint);
    /// The corners go round from the bottom left, clockwise.
    void DrawQuad(const Sprite& sprite, const std::array<Vector2, 4>& corners, Color tint);
    void DrawGlyph(char32_t code, Vector2 pen, float fontSize, const GlyphStyle& style);
    /// From a picture of the element's own, and clipped to `window` as well.
    void DrawTriangle(const Texture& page, const std::array<Corner, 3>& corners, Color tint, const Rect& window);

    /// When the element is `unchanged` and appears as it did when it was remembered, paints the same again. Otherwise
    /// `paint()` paints, and what it paints is remembered.
    template <class Paint>
    void Remember(Memo& memo, bool unchanged, Paint paint)
    {
        if (unchanged && memo.IsKept && memo.Look == look)
            return Replay(memo);
        memo.IsKept = false;
        memo.Look = look;
        const std::size_t first = vertices.size();
        paint();
        Keep(memo, first);
    }

    /// While a list is given, what is painted is also added to it, so that an element that has not changed can paint
    /// the same again with Repaint wherever it appears.
    void Record(std::vector<Polygon>* polygons) { recording = polygons; }
    void Repaint(std::span<const Polygon> polygons);
    /// Screen pixels for each unit of the element being painted.
    float PixelsPerUnit() const { return pixelsPerUnit; }

    /// The largest rectangle of these proportions in the middle of the area.
    static Rect FitInside(const Rect& area, Vector2 proportions);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    void Replay(const Memo& memo);
    void Keep(Memo& memo, std::size_t firstVertex);
    void Begin(const Appearance& appearance);
    bool IsInView() const;
    const AtlasRegion& RegionOf(const Sprite& sprite, float width) const;
    void AddRect(const Texture* page, const Rect& area, Vector2 uvMin, Vector2 uvMax, Color tint);
    bool TryAddPlain(const AtlasRegion& region, const Rect& area, Color tint);
    /// Takes a convex polygon of up to four corners.
    void AddPolygon(const Texture* page, std::span<const Corner> corners, Color tint, Vector2 ramp = {1, 0});

    Appearance look;
    float pixelsPerUnit = 1;
    std::vector<Polygon>* recording = nullptr;
    /// The last colour premultiplied, and what it came from.
    Color lastTint = Color::Clear();
    float lastAlpha = 0;
    std::array<std::uint8_t, 4> lastColor{};
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

}
