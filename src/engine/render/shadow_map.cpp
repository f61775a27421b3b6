/*
 * Keeps a depth map of shadow casters and redraws just the part that changed. Refresh lists the
 * present casters, compares them with the last list, and joins the boxes of all differences into
 * one patch in map coordinates; Redraw then clears and refills that patch. Apply hands the texture
 * and the matching projection to a shader, so Refresh has to run first, as it creates the one and
 * sets the other.
 */
#include "engine/render/shadow_map.h"

#include "engine/render/mesh_drawing.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_shaders.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace Engine
{
namespace
{

constexpr int TextureUnit = 1;
constexpr float Lowest = -20; // world units
constexpr float Highest = 80;

/// Slides every point down its sunbeam to the ground. Level ground then has one depth all over, and never shades
/// itself.
Matrix4 ProjectionOf(const Daylight& light)
{
    // The sun must stand above the horizon, since its height is the divisor. With the sun at (0.6,
    // 0.8, 0), a point 8 units up slides 6 units towards -x.
    const Vector3 toSun = light.ToSun();
    const Vector2 slide = -Vector2(toSun.x, toSun.z) / toSun.y;
    const Vector2 scale = 2.0f / light.ShadowSize;
    const float depthScale = -2 / (Highest - Lowest);
    // Written column by column. World x and z become map x and y, and height becomes depth: 80
    // gives -1, the nearest, and -20 gives 1.
    return {Vector4(scale.x, 0, 0, 0), Vector4(slide * scale, depthScale, 0), Vector4(0, scale.y, 0, 0),
            Vector4(-light.ShadowCenter * scale, -depthScale * (Highest + Lowest) / 2, 1)};
}

// Compares across the map alone, not in depth; boxes that just touch count as overlapping.
bool Overlap(const Bounds& a, const Bounds& b)
{
    return a.Min.x <= b.Max.x && b.Min.x <= a.Max.x && a.Min.y <= b.Max.y && b.Min.y <= a.Max.y;
}

}

ShadowMap::ShadowMap(int resolution)
    : resolution(resolution),
      shader(std::string(WorldShaders::MeshInputs) + WorldShaders::CasterVertex, WorldShaders::CasterFragment)
{
}

void ShadowMap::Refresh(const Daylight& light)
{
    std::vector<Caster>& present = presentCasters;
    present.clear();
    for (const MeshRenderer* renderer : MeshRenderer::AllEnabled())
        if (renderer->EffectiveShadow() == ShadowKind::Cast)
            present.push_back({renderer->GetMesh(), renderer->GetNode().WorldMatrix(), renderer->WorldBounds()});

    Bounds patch;
    // A changed projection moves everything, so the patch is the whole map. The initial zero
    // matrix makes the first call take this path.
    if (const Matrix4 wanted = ProjectionOf(light); std::exchange(projection, wanted) != wanted)
        patch = {Vector3(-1), Vector3(1)};
    // Looks both ways: a moved caster is missing from the other list in its old and its new state,
    // so the patch covers the place it left and the one it reached. A mere change of order leaves
    // the patch empty.
    if (present != casters)
        for (const auto& [these, those] : {std::pair(&present, &casters), std::pair(&casters, &present)})
            for (const Caster& caster : *these)
                if (std::ranges::find(*those, caster) == those->end())
                    patch.Add(caster.Box.Transformed(projection));
    // Has to come after the comparison and before Redraw, which draws from `casters`.
    std::swap(casters, present);

    if (texture.Ensure())
        MakeStorage();
    if (!patch.IsEmpty())
        Redraw(patch);
}

void ShadowMap::MakeStorage()
{
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, resolution, resolution);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling now yields the result of a depth comparison, and the linear filter blends
    // neighbouring results into softer edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    framebuffer.Ensure();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.Id(), 0);
    // Clears the whole map, rim included; Redraw never touches the rim again.
    Gl::Clear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::Redraw(const Bounds& patch)
{
    // The rim stays clear, because everything beyond the map reads it.
    const Vector2Int low =
        glm::clamp(glm::floor((Vector2(patch.Min) + 1.0f) * (resolution / 2.0f)), 1.0f, resolution - 1.0f);
    const Vector2Int high =
        glm::clamp(glm::ceil((Vector2(patch.Max) + 1.0f) * (resolution / 2.0f)), 1.0f, resolution - 1.0f);
    // One texel in map coordinates. Rounding may clear that much beyond the patch, so casters
    // reaching into this margin must be drawn again too.
    const Vector3 texel(2.0f / resolution);
    const Bounds reach{patch.Min - texel, patch.Max + texel};

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, resolution, resolution);
    glEnable(GL_SCISSOR_TEST);
    // Limits the clear as well as the drawing, so the rest of the map survives.
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    Gl::Clear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the sun, more on steep slopes, so that lit faces don't
    // shade themselves.
    glPolygonOffset(1, 2);
    shader.Use();
    shader.Set("viewProjection", projection);
    for (const Caster& caster : casters)
    {
        const Matrix4 toMap = projection * caster.Placement;
        // Unchanged casters within reach are drawn too, because the clear wiped them. The whole
        // mesh is tested first, then its chunks.
        if (!Overlap(caster.Shape->Bounds().Transformed(toMap), reach))
            continue;
        const PackedPlacement placement = Pack(caster.Placement);
        placementBuffer.Upload(&placement, sizeof(placement), GL_STREAM_DRAW);
        caster.Shape->Bind(
            {[](std::size_t offset) { FeedPlacements(sizeof(PackedPlacement), offset); }, placementBuffer.Id(), 0});
        DrawChunks(*caster.Shape, 1, [&](const Mesh::Chunk& chunk) {
            return !chunk.IsFlat && !chunk.IsTranslucent && Overlap(chunk.Bounds.Transformed(toMap), reach);
        });
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::Apply(Gl::Shader& litShader) const
{
    glActiveTexture(GL_TEXTURE0 + TextureUnit);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    // Back to unit 0, so that later texture binds don't replace the map.
    glActiveTexture(GL_TEXTURE0);
    litShader.Set("shadowMap", TextureUnit);
    litShader.Set("shadowTexel", 1.0f / resolution);
    // Turns -1..1 into the 0..1 of texture coordinates and stored depth.
    litShader.Set("toShadowMap", glm::scale(glm::translate(Matrix4(1), Vector3(0.5f)), Vector3(0.5f)) * projection);
}

}
