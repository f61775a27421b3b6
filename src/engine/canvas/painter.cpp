/*
 * Gathers the triangles of a frame in one vertex list, cut into batches that end where the texture
 * page changes. For each element in turn, PaintAll loads its look and scale through Begin and then
 * lets it call the Draw methods. Those find their atlas region and end in AddPolygon, which
 * projects, colours, clips and appends. There are two shortcuts for unchanged elements: Keep and
 * Replay copy finished screen vertices, while Record and Repaint hold polygons from before
 * projection. The Draw methods read `look` and `pixelsPerUnit`, so they are only meaningful after
 * Begin.
 */
#include "engine/canvas/painter.h"

#include "engine/canvas/atlas.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/font.h"

#include <algorithm>
#include <numbers>

namespace Engine
{

namespace
{

/// Below this many pixels, filling without a texture saves less than the extra draw call costs.
constexpr float PlainFillPixels = 60000;

std::array<std::uint8_t, 4> Premultiplied(Color color, float alpha)
{
    // Rounds half away from zero, as lround does, without a call for each channel.
    const auto byte = [](float value) {
        const float scaled = std::clamp(value, 0.0f, 1.0f) * 255;
        // Written as a negated test so that NaN, which clamp lets through, also ends here;
        // converting NaN to an integer is undefined.
        if (!(scaled > 0))
            return std::uint8_t{0};
        const auto whole = static_cast<std::uint8_t>(scaled);
        // A channel of 0.5 scales to 127.5, is cut to 127 and goes up to 128. At exactly 255 the
        // remainder is 0, so the sum cannot wrap round.
        return static_cast<std::uint8_t>(whole + (scaled - whole >= 0.5f ? 1 : 0));
    };
    alpha *= color.A;
    return {byte(color.R * alpha), byte(color.G * alpha), byte(color.B * alpha), byte(alpha)};
}

/// Keeps what lies on the `side` (1 or -1) of a line across `axis`, and gives the new number of corners.
template <class Corners>
size_t Cut(Corners& corners, size_t count, int axis, float limit, float side)
{
    // The result is written over the input, so the corners are read from a copy.
    const Corners before = corners;
    size_t kept = 0;
    // One pass can add two corners, the old one and a crossing, so it starts only while there is
    // room for both.
    for (size_t i = 0; i < count && kept + 2 <= corners.size(); ++i)
    {
        const auto& from = before[i];
        const auto& to = before[(i + 1) % count];
        const float fromDepth = (from.Position[axis] - limit) * side;
        const float toDepth = (to.Position[axis] - limit) * side;
        if (fromDepth >= 0)
            corners[kept++] = from;
        // A corner exactly on the line counts as kept. If the next one lies outside, the crossing
        // repeats it, which only adds a triangle without area.
        if ((fromDepth >= 0) != (toDepth >= 0))
        {
            // The two depths lie on different sides, so the divisor is never 0. From depth 3 to
            // depth -1, t is 3 / 4.
            const float t = fromDepth / (fromDepth - toDepth);
            corners[kept++] = {glm::mix(from.Position, to.Position, t), glm::mix(from.Uv, to.Uv, t)};
        }
    }
    return kept;
}

}

void Painter::PaintAll(std::span<const ShownElement> shown)
{
    vertices.clear();
    batches.clear();
    for (const ShownElement& item : shown)
    {
        // Must come before IsInView, which judges the look that Begin has just loaded.
        Begin(item.Look);
        if (IsInView())
            item.Element->Paint(*this);
    }
}

// Appends the remembered runs as if they had just been painted; the first run joins the last batch
// when both use the same page.
void Painter::Replay(const Memo& memo)
{
    auto from = memo.Vertices.begin();
    for (const auto& [page, count] : memo.Runs)
    {
        if (batches.empty() || batches.back().Page != page)
            batches.push_back({page, static_cast<int>(vertices.size())});
        vertices.insert(vertices.end(), from, from + count);
        from += count;
        // The last batch always reaches to the end of the vertices, so its count follows from
        // where it began.
        batches.back().VertexCount = static_cast<int>(vertices.size()) - batches.back().FirstVertex;
    }
}

// Copies everything painted from `firstVertex` on, and works out its runs by walking the batches
// backwards. When nothing was painted the memo is empty but still kept, and replaying it paints
// nothing.
void Painter::Keep(Memo& memo, std::size_t firstVertex)
{
    memo.Vertices.assign(vertices.begin() + static_cast<std::ptrdiff_t>(firstVertex), vertices.end());
    memo.Runs.clear();
    // The batches that hold what was painted; the first of them may have begun before it.
    const int first = static_cast<int>(firstVertex);
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch)
    {
        const int end = batch->FirstVertex + batch->VertexCount;
        if (end <= first)
            break;
        // Counts only this element's share of a batch. With `first` at 100, a batch that begins at
        // 90 and ends at 120 gives a run of 20.
        memo.Runs.emplace_back(batch->Page, end - std::max(batch->FirstVertex, first));
        if (batch->FirstVertex <= first)
            break;
    }
    // The runs were found last to first, while Replay takes vertices from the front.
    std::ranges::reverse(memo.Runs);
    memo.IsKept = true;
}

void Painter::Begin(const Appearance& appearance)
{
    // Stops a list given by the previous element from collecting this one's polygons.
    recording = nullptr;
    look = appearance;
    Projection& plane = look.Plane;
    // Measured before the zoom is applied below, so the atlas widths asked for stay the same while
    // an element zooms.
    pixelsPerUnit = std::max(glm::length(plane.XAxis), glm::length(plane.YAxis));
    // Zooms about the screen's origin and then shifts: with a zoom of 2 and a shift of 10, an
    // origin at 50 lands on 110.
    plane = {plane.Origin * look.Zoom + look.Shift, plane.XAxis * look.Zoom, plane.YAxis * look.Zoom};
}

bool Painter::IsInView() const
{
    // Outlines, spilled text and particles are painted outside their element's rectangle.
    constexpr float margin = 400;
    const Rect bounds = look.Plane.BoundsOf(Rect::FromCorners(look.Area.Min() - margin, look.Area.Max() + margin));
    // An element squashed to no size is left out too, which also keeps DrawGlyph from dividing by
    // a scale of 0.
    return look.Alpha > 0 && pixelsPerUnit > 0 && glm::all(glm::lessThan(bounds.Min(), look.Clip.Max())) &&
           glm::all(glm::greaterThan(bounds.Max(), look.Clip.Min()));
}

void Painter::ClipTo(const Rect& area)
{
    // ClipToArea works from `look.Area`, so the area is swapped in for that call and put back,
    // leaving Area() unchanged for the element. The new clip lasts until something replaces it, as
    // Begin does.
    const Rect whole = std::exchange(look.Area, area);
    look.ClipToArea();
    look.Area = whole;
}

Rect Painter::FitInside(const Rect& area, Vector2 proportions)
{
    // The smaller ratio decides. For 16 by 9 in an area of 320 by 90 the ratios are 20 and 10,
    // which gives 160 by 90. Neither proportion may be 0.
    const Vector2 half = proportions * std::min(area.Width / proportions.x, area.Height / proportions.y) / 2.0f;
    return Rect::FromCorners(area.Center() - half, area.Center() + half);
}

const AtlasRegion& Painter::RegionOf(const Sprite& sprite, float width) const
{
    // Something that pops up from nothing should not fill the atlas with every size it passes through.
    constexpr float smallestWidth = 24;
    return Atlas::Place(sprite, std::max(width * pixelsPerUnit, smallestWidth));
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& area, Color tint)
{
    // Asks for enough pixels along the more stretched axis. A sprite of 100 by 50 in an area of 40
    // by 80 needs a width of max(40, 160) = 160.
    const float stretchedWidth = sprite ? std::max(area.Width, area.Height * sprite.Size().x / sprite.Size().y) : 0;
    const AtlasRegion& region = RegionOf(sprite, stretchedWidth);
    // Only an empty sprite may be replaced by plain colour here; a real one is drawn whole from
    // its page.
    if (region.Page && (sprite || !TryAddPlain(region, area, tint)))
        AddRect(region.Page, area, region.UvMin, region.UvMax, tint);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& area, float borderScale, Color tint)
{
    // In a rectangle too small for them, the corners shrink together and stay round.
    const Insets border = sprite.Border();
    // The lower bound avoids dividing by 0 when there is no border; the room is then so large that
    // it rarely limits the scale.
    const Vector2 room = area.Size() / glm::max(border.Total(), 1e-3f);
    // Borders of 20 and 20 in a width of 30 leave room for 0.75, so both corners shrink to 15 and
    // the middle column vanishes.
    const float scale = std::min({borderScale, room.x, room.y});
    const AtlasRegion& region = RegionOf(sprite, sprite.Size().x * scale);
    if (!region.Page)
        return;

    const Vector2 low(border.Left, border.Bottom);
    const Vector2 high(border.Right, border.Top);
    const Vector2 uvPerUnit = (region.UvMax - region.UvMin) / sprite.Size();
    const Vector2 lines[] = {area.Min(), area.Min() + low * scale, area.Max() - high * scale, area.Max()};
    // The borders take their full share of the picture whatever `scale` is; only their size on the
    // element shrinks.
    const Vector2 uvs[] = {region.UvMin, region.UvMin + low * uvPerUnit, region.UvMax - high * uvPerUnit, region.UvMax};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
        {
            const Rect cell =
                Rect::FromCorners({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
            const bool isMiddle = row == 1 && column == 1;
            // Skips cells that shrinking has emptied. Only the middle cell can be plain, since the
            // others hold the border.
            if (cell.Width > 0 && cell.Height > 0 && !(isMiddle && TryAddPlain(region, cell, tint)))
                AddRect(region.Page, cell, {uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}, tint);
        }
}

void Painter::DrawSector(const Sprite& sprite, const Rect& area, float share, Color tint)
{
    const AtlasRegion& region = RegionOf(sprite, area.Width);
    const auto cornerAt = [&](Vector2 place) {
        return Corner{area.Min() + place * area.Size(), glm::mix(region.UvMin, region.UvMax, place)};
    };
    // Finds where the hand meets the rectangle's edge: turn 0 points up and it moves clockwise.
    // Dividing by the longer component pushes the point from a circle out to a square, so a turn
    // of 0.125 gives (1, 1), the top right corner.
    const auto rimAt = [&](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float>;
        const Vector2 direction(std::sin(angle), std::cos(angle));
        return cornerAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // Steps of an eighth put each corner of the rectangle on a boundary between triangles, so none
    // is cut off. A share of 0.3 gives three triangles, the last from 0.25 to 0.3.
    for (float turn = 0; region.Page && turn < share; turn += 0.125f)
    {
        const Corner corners[] = {cornerAt(Vector2(0.5f)), rimAt(turn), rimAt(std::min(share, turn + 0.125f))};
        AddPolygon(region.Page, corners, tint);
    }
}

void Painter::DrawQuad(const Sprite& sprite, const std::array<Vector2, 4>& at, Color tint)
{
    // The bottom edge, from bottom left to bottom right, stands for the width when the atlas size
    // is chosen.
    const AtlasRegion& region = RegionOf(sprite, glm::distance(at[0], at[3]));
    const Vector2 min = region.UvMin;
    const Vector2 max = region.UvMax;
    const Corner corners[] = {{at[0], min}, {at[1], {min.x, max.y}}, {at[2], max}, {at[3], {max.x, min.y}}};
    if (region.Page)
        AddPolygon(region.Page, corners, tint);
}

void Painter::DrawGlyph(char32_t code, Vector2 pen, float fontSize, const GlyphStyle& style)
{
    const AtlasGlyph& glyph = Atlas::PlaceGlyph(code);
    const AtlasRegion& region = glyph.Region;
    if (!region.Page)
        return;

    // The field falls from 0.5 at the glyph's edge to 0 at `reach`. The ramp turns it into an edge one pixel soft.
    constexpr float reach = float{Font::SpreadTexels} / Font::TexelsPerEm;
    const float emsPerPixel = 1 / (fontSize * pixelsPerUnit);
    const float softness = std::min(emsPerPixel, reach);
    // Keeps the outer end of the soft edge, at weight + softness / 2, within 95% of the field,
    // beyond which there is nothing to tell distances by.
    const float weight = std::min(style.Weight, reach * 0.95f - softness / 2);
    const float steepness = 2 * reach / softness;
    // Maps the field to 0.5 where the pushed-out edge lies. With a reach of 0.1, a softness of
    // 0.05 and no weight, the ramp is (4, -1.5): a field of 0.5 gives 0.5, 0.375 gives 0 and 0.625
    // gives 1.
    const Vector2 ramp(steepness, 0.5f - steepness / 2 + weight / softness);

    // Most of the field's margin stays clear, and is not worth filling.
    const Vector2 trim = std::max(0.0f, reach - weight - softness) / glyph.Bounds.Size();
    // The same trimmed place picks both the position and the texel, so trimming crops the glyph
    // without squeezing it. The slant grows with the height above the baseline, which itself stays
    // put.
    const auto cornerAt = [&](float x, float y) {
        const Vector2 place = glm::mix(trim, 1.0f - trim, Vector2(x, y));
        const Vector2 ems = glyph.Bounds.Min() + place * glyph.Bounds.Size();
        return Corner{pen + Vector2(ems.x + ems.y * style.Slant, ems.y) * fontSize,
                      glm::mix(region.UvMin, region.UvMax, place)};
    };
    const Corner corners[] = {cornerAt(0, 0), cornerAt(0, 1), cornerAt(1, 1), cornerAt(1, 0)};
    AddPolygon(region.Page, corners, style.Tint, ramp);
}

void Painter::DrawTriangle(const Texture& page, const std::array<Corner, 3>& corners, Color tint, const Rect& window)
{
    // Unlike a bare ClipTo, the window holds for this triangle alone.
    const Rect clip = look.Clip;
    ClipTo(window);
    AddPolygon(&page, corners, tint);
    look.Clip = clip;
}

// True means that nothing is left to draw, either because the plain colour was added or because
// the middle is clear. On false the caller must draw the textured rectangle.
bool Painter::TryAddPlain(const AtlasRegion& region, const Rect& area, Color tint)
{
    if (!region.PlainMiddle)
        return false;
    if (region.PlainMiddle->A == 0)
        return true;
    // Compares screen pixels: 300 by 200 units make 60000 at a scale of 1 and are filled plain,
    // but only 15000 at a scale of 0.5.
    if (area.Width * area.Height * pixelsPerUnit * pixelsPerUnit < PlainFillPixels)
        return false;
    AddRect(nullptr, area, {}, {}, tint * *region.PlainMiddle);
    return true;
}

void Painter::AddRect(const Texture* page, const Rect& area, Vector2 uvMin, Vector2 uvMax, Color tint)
{
    const Vector2 min = area.Min();
    const Vector2 max = area.Max();
    const Corner corners[] = {
        {min, uvMin}, {{min.x, max.y}, {uvMin.x, uvMax.y}}, {max, uvMax}, {{max.x, min.y}, {uvMax.x, uvMin.y}}};
    AddPolygon(page, corners, tint);
}

// Sends the polygons through AddPolygon again, so they take the current place, fade and clip. The
// list must not be the one being recorded into, which would grow during this loop.
void Painter::Repaint(std::span<const Polygon> polygons)
{
    for (const Polygon& polygon : polygons)
        AddPolygon(polygon.Page, std::span(polygon.Corners).first(polygon.Count), polygon.Tint, polygon.Ramp);
}

void Painter::AddPolygon(const Texture* page, std::span<const Corner> corners, Color tint, Vector2 ramp)
{
    // Recorded before the tests for fading and clipping, so that a polygon invisible now is still
    // there for a later Repaint.
    if (recording)
    {
        Polygon& polygon = recording->emplace_back(page, std::array<Corner, 4>(), corners.size(), tint, ramp);
        std::ranges::copy(corners, polygon.Corners.begin());
    }
    // Neighbours mostly share a colour: the cells of a sliced picture, the letters of a label.
    if (tint != lastTint || look.Alpha != lastAlpha)
        lastColor = Premultiplied(lastTint = tint, lastAlpha = look.Alpha);
    const std::array<std::uint8_t, 4> color = lastColor;
    if (color[3] == 0)
        return;

    std::array<Corner, 4> placed;
    Vector2 min(1e30f);
    Vector2 max(-1e30f);
    for (size_t i = 0; i < corners.size(); ++i)
    {
        const Vector2 position = look.Plane.ToScreen(corners[i].Position);
        placed[i] = {position, corners[i].Uv};
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    // Fans the shape out from its first corner, which needs it convex: four corners become
    // triangles 0 1 2 and 0 2 3, six vertices.
    const auto add = [&](std::span<const Corner> shape) {
        if (batches.empty() || batches.back().Page != page)
            batches.push_back({page, static_cast<int>(vertices.size())});
        for (size_t i = 2; i < shape.size(); ++i)
            for (const size_t index : {size_t{0}, i - 1, i})
                vertices.push_back({shape[index].Position, shape[index].Uv, ramp, color});
        batches.back().VertexCount = static_cast<int>(vertices.size()) - batches.back().FirstVertex;
    };
    // Most of what is painted lies wholly inside its clip.
    if (glm::all(glm::greaterThanEqual(min, look.Clip.Min())) && glm::all(glm::lessThanEqual(max, look.Clip.Max())))
    {
        // With fewer than three corners `add` would open a batch that holds nothing.
        if (corners.size() >= 3)
            add(std::span(placed).first(corners.size()));
        return;
    }

    // Cutting a convex shape by one line adds at most one corner, so four corners and four cuts
    // need 8 of these 10 places.
    std::array<Corner, 10> shape;
    std::ranges::copy(std::span(placed).first(corners.size()), shape.begin());
    size_t count = corners.size();
    for (int axis = 0; axis < 2; ++axis)
    {
        // Sides that the uncut bounds do not cross are skipped. A cut may leave no corners, and
        // the later cuts then leave it at none.
        if (const float limit = look.Clip.Min()[axis]; min[axis] < limit)
            count = Cut(shape, count, axis, limit, 1);
        if (const float limit = look.Clip.Max()[axis]; max[axis] > limit)
            count = Cut(shape, count, axis, limit, -1);
    }
    if (count >= 3)
        add(std::span(shape).first(count));
}

}
