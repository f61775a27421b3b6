/*
 * Gathers quads and draws them in one pass over a sorted list. A draw builds small sort keys that
 * point back into the quads, expands them into six vertices each, and then walks the same order,
 * issuing one call for each run that shares a page and a depth test. Pages are held by pointer
 * until then, so they must outlive the draw. Depth test and culling are set back at the end, but
 * the blend function is left as it was set.
 */
#include "engine/render/quad_batch.h"

#include "engine/canvas/atlas.h"
#include "engine/render/world_shaders.h"

#include <glm/gtc/type_precision.hpp>

#include <algorithm>
#include <tuple>

namespace Engine
{
namespace
{

Bitmap DrawSoftSpot()
{
    constexpr int Size = 32;
    Bitmap spot(Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
        {
            // Maps pixels 0 to 31 onto -1 to 1 and folds them into one quarter.
            const Vector2 place = glm::abs(Vector2(x, y) / (Size - 1.0f) * 2.0f - 1.0f);
            // Between a circle and a square, which suits a bus as well as a ball.
            const float distance = std::cbrt(place.x * place.x * place.x + place.y * place.y * place.y);
            // All four channels get the same value, which is white already multiplied by its
            // opacity. It is full up to distance 0.5 and gone at 1.
            std::fill_n(spot.At(x, y), 4, static_cast<std::uint8_t>(255 * (1 - glm::smoothstep(0.5f, 1.0f, distance))));
        }
    return spot;
}

}

PictureRegion PictureRegion::Of(const Sprite& sprite)
{
    constexpr int PixelsWide = 96;
    const AtlasRegion& region = sprite ? Atlas::Place(sprite, PixelsWide) : Atlas::White();
    // Without a page, the region shrinks to the corner of the soft spot, where the picture is
    // empty.
    if (!region.Page)
        return {SoftSpot().Page, Vector2(0), Vector2(0)};
    return {region.Page, {region.UvMin.x, region.UvMax.y}, {region.UvMax.x, region.UvMin.y}};
}

PictureRegion PictureRegion::SoftSpot()
{
    // Made on the first call and kept until the program ends, so the pointer handed out stays
    // valid.
    static const Texture spot(DrawSoftSpot());
    return {&spot};
}

QuadBatch::QuadBatch() : shader(WorldShaders::QuadVertex, WorldShaders::QuadFragment) {}

void QuadBatch::Draw(const Matrix4& viewProjection)
{
    if (quads.empty())
        return;
    // Back to front; quads at one distance keep the order in which they came, as a stable sort would, without the
    // buffer that one takes.
    order.clear();
    // Quads on top sort last, then higher orders, then nearer ones: distances 30 and 5 become -30
    // and -5, so the far one comes first.
    for (std::size_t i = 0; i < quads.size(); ++i)
        order.push_back({quads[i].IsOnTop, quads[i].SortingOrder, -quads[i].Distance, i});
    std::ranges::sort(order, {}, [](const Place& place) {
        return std::tuple(place.IsOnTop, place.SortingOrder, place.Nearness, place.Added);
    });

    vertices.clear();
    for (const Place& place : order)
    {
        const Quad& quad = quads[place.Added];
        const Color& tint = quad.Tint;
        // Zero alpha makes the blend below keep all of what is behind and add the colour to it.
        // Additive and ordinary quads can thus share one blend state and one call.
        const Vector4 premultiplied(Vector3(tint.R, tint.G, tint.B) * tint.A, quad.IsAdditive ? 0 : tint.A);
        const glm::u8vec4 packed(glm::clamp(premultiplied, 0.0f, 1.0f) * 255.0f);
        // Two triangles, with corner y running down from the top edge. The factor 6 in the draw
        // call counts these vertices.
        for (const Vector2& corner :
             {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 0), Vector2(1, 1), Vector2(0, 1)})
            vertices.push_back({quad.Center + quad.Right * (corner.x * 2 - 1) + quad.Up * (1 - corner.y * 2),
                                glm::mix(quad.Picture.TopLeft, quad.Picture.BottomRight, corner), packed});
    }

    shader.Use();
    shader.Set("viewProjection", viewProjection);
    const bool isNew = layout.Bind();
    buffer.Upload(vertices);
    if (isNew)
    {
        Gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
        Gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Uv));
        Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, Tint));
    }
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    for (auto first = order.begin(); first != order.end();)
    {
        const Quad& leader = quads[first->Added];
        // Sorting order doesn't end a run, because the vertices already lie in drawing order.
        const auto end = std::find_if(first, order.end(), [&](const Place& place) {
            const Quad& quad = quads[place.Added];
            return quad.Picture.Page != leader.Picture.Page || quad.IsOnTop != leader.IsOnTop;
        });
        leader.Picture.Page->Bind();
        glDepthFunc(leader.IsOnTop ? GL_ALWAYS : GL_LESS);
        Gl::DrawTriangles(static_cast<int>(first - order.begin()) * 6, static_cast<int>(end - first) * 6);
        first = end;
    }
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    quads.clear();
}
}
