/*
 * Turns a camera and the enabled figures, meshes, sprites and particle systems into instanced draw
 * calls and quads. PrepareLight must run before Draw in a frame, since the shaders and blobs read
 * the light, sun direction and shade it stores. Draw first lays down opaque figures and meshes
 * with depth writes on, then blends blobs, translucent meshes and finally sprites and particles
 * with depth writes off. DrawFigures and CollectMeshes fill the quad batch with blobs as they go,
 * and CollectMeshes leaves the sorted lists and uploaded instances that both DrawMeshes passes
 * share.
 */
#include "engine/render/world_pass.h"

#include "engine/render/camera.h"
#include "engine/render/figure.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_shaders.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace Engine
{
namespace
{

constexpr const char* OneShadowRead = "#define ONE_SHADOW_READ\n";

// The defines lead both stages so that their inputs and outputs match: SHARED_CORNERS, for one,
// adds shadowLift on either side. MeshInputs precedes Lighting, which uses its placement and
// traits.
Gl::Shader LitShader(const std::string& defines, const char* vertexMain)
{
    return {defines + WorldShaders::MeshInputs + WorldShaders::Lighting + vertexMain,
            defines + WorldShaders::LitFragment};
}

Vector3 Rgb(Color color)
{
    return {color.R, color.G, color.B};
}

// An odd number of negative scales flips the winding: (-1, 1, 1) has determinant -1 and counts,
// (-1, -1, 1) has 1 and does not.
bool IsMirrored(const MeshRenderer& renderer)
{
    return glm::determinant(glm::mat3(renderer.GetNode().WorldMatrix())) < 0;
}

// What DrawMeshes sets per group must agree, since it reads fade, texture and winding from the
// first member alone. Textured meshes stay single because region and scale are uniforms, and
// meshes of more than two chunks so that their chunks can be culled one by one.
bool CanShareCall(const MeshRenderer& a, const MeshRenderer& b)
{
    return a.GetMesh() == b.GetMesh() && a.GetMesh()->Chunks().size() <= 2 && !a.Texture && !b.Texture &&
           (a.Tint.A < 1) == (b.Tint.A < 1) && IsMirrored(a) == IsMirrored(b);
}

template <class Instance>
void DescribeInstances(std::size_t offset)
{
    FeedPlacements(sizeof(Instance), offset + offsetof(Instance, Placement));
    // The numbers match the shaders: 8 is MeshVertex's tint, or 8 and 9 are FigureVertex's angles
    // with four colours from 10. Slot 2, for example, feeds shirt at 12 from 8 bytes into Colors.
    if constexpr (requires { &Instance::Tint; })
        Gl::Attribute(8, 4, GL_FLOAT, sizeof(Instance), offset + offsetof(Instance, Tint), true);
    else
    {
        Gl::Attribute(8, 4, GL_FLOAT, sizeof(Instance), offset + offsetof(Instance, HeadAndLegs), true);
        Gl::Attribute(9, 4, GL_FLOAT, sizeof(Instance), offset + offsetof(Instance, Arms), true);
        for (GLuint slot = 0; slot < 4; ++slot)
            Gl::Attribute(10 + slot, 4, GL_UNSIGNED_BYTE, sizeof(Instance),
                          offset + offsetof(Instance, Colors) + slot * 4, true);
    }
}

template <class Instance>
Mesh::InstanceFeed FeedOf(const Gl::Buffer& buffer, std::size_t first)
{
    return {DescribeInstances<Instance>, buffer.Id(), first * sizeof(Instance)};
}

template <class Instance>
Instance InstanceOf(const Figure& figure, const Vector3& hip)
{
    const Pose pose = figure.CurrentPose();
    const Quaternion turn = FromEuler({pose.Lean, pose.Twist, pose.Tilt});
    // Turns about the hip instead of the feet: a point p goes to turn * (p - hip) + hip, plus the
    // lift. The order in the two vectors after it is the one FigureVertex unpacks, in radians.
    const Matrix4 stance = ComposeMatrix(hip + Vector3(0, pose.Lift, 0) - turn * hip, turn, Vector3(1));
    return {Pack(figure.GetNode().WorldMatrix() * stance), glm::radians(Vector4(pose.Nod, pose.Look, pose.Legs)),
            glm::radians(Vector4(pose.Arms.x, pose.Spread.x, pose.Arms.y, pose.Spread.y)), figure.Colors()};
}

}

struct WorldPass::View
{
    const Camera& Eye;
    Matrix4 ViewProjection;
    Frustum Seen;
};

WorldPass::WorldPass(bool oneShadowRead, int shadowResolution)
    : shadows(shadowResolution), plainShader(LitShader(oneShadowRead ? OneShadowRead : "", WorldShaders::MeshVertex)),
      texturedShader(
          LitShader(std::string(oneShadowRead ? OneShadowRead : "") + "#define TEXTURED\n", WorldShaders::MeshVertex)),
      figureShader(LitShader(std::string(oneShadowRead ? OneShadowRead : "") + "#define SHARED_CORNERS\n",
                             WorldShaders::FigureVertex))
{
}

void WorldPass::PrepareLight()
{
    light = Sun::Current();
    toSun = light.ToSun();
    // The sky squared and darkened, for a tinted shadow: the default sky gives about (0.12, 0.16,
    // 0.26).
    shade = Rgb(light.Sky) * Rgb(light.Sky) * 0.35f;
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    shadows.Refresh(light);
}

void WorldPass::Draw(const Camera& camera, bool clearsBackground)
{
    const View view{camera, camera.ViewProjection(), Frustum(camera.ViewProjection())};
    glClearColor(camera.Background.R, camera.Background.G, camera.Background.B, 1);
    // Depth is cleared even when the background stays, so that this camera's world covers what was
    // drawn before.
    Gl::Clear((clearsBackground ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    DrawFigures(view);
    CollectMeshes(view);
    DrawMeshes(view, false);

    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    // Blobs go over the opaque world and under translucent meshes; they leave no depth behind, so
    // overlapping ones do not cut each other out.
    quads.Draw(view.ViewProjection);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawMeshes(view, true);
    AddSpritesAndParticles(view);
    quads.Draw(view.ViewProjection);
    // A depth clear obeys this mask, so the next Draw needs it back on.
    glDepthMask(GL_TRUE);
}

void WorldPass::UseLit(Gl::Shader& shader, const View& view)
{
    shader.Use();
    shader.Set("viewProjection", view.ViewProjection);
    shader.Set("toSun", toSun);
    shader.Set("sunColor", Rgb(light.Sunlight));
    shader.Set("skyColor", Rgb(light.Sky));
    shader.Set("bounceColor", Rgb(light.Bounce));
    shadows.Apply(shader);
}

void WorldPass::DrawFigures(const View& view)
{
    if (Figure::AllEnabled().empty())
        return;
    const FigureBuild& build = FigureBuild::Get();
    for (Outfit& outfit : outfits)
        outfit.Instances.clear();
    for (const Figure* figure : Figure::AllEnabled())
    {
        const Mesh* shape = figure->GetMesh();
        if (!shape || !view.Eye.Sees(figure->GetNode()))
            continue;
        const Vector3 feet = figure->GetNode().Position();
        const float scale = glm::length(Vector3(figure->GetNode().WorldMatrix()[1]));
        const float height = shape->Bounds().Max.y * scale;
        // A loose box stands in for the posed body: a figure 2 high at x = 10 is tested from 8 to
        // 13, which leaves room for arms and lifts.
        if (!view.Seen.Touches({feet - height, feet + height * 1.5f}))
            continue;
        auto outfit = std::ranges::lower_bound(outfits, shape, std::less(), &Outfit::Shape);
        if (outfit == outfits.end() || outfit->Shape != shape)
            outfit = outfits.insert(outfit, {shape});
        outfit->Instances.push_back(InstanceOf<FigureInstance>(*figure, {0, build.Hip.y, 0}));
        if (!figure->IsAirborne())
            AddBlob(feet, {0.6f * scale, 0, 0}, {0, 0, 0.6f * scale}, height * 0.7f);
    }
    // An outfit that nobody wears any more is forgotten, since its shape may have gone.
    std::erase_if(outfits, [](const Outfit& outfit) { return outfit.Instances.empty(); });
    if (outfits.empty())
        return;

    allFigures.clear();
    for (const Outfit& outfit : outfits)
        allFigures.insert(allFigures.end(), outfit.Instances.begin(), outfit.Instances.end());
    figureBuffer.Upload(allFigures);

    UseLit(figureShader, view);
    figureShader.Set("neck", build.Neck);
    figureShader.Set("shoulder", build.Shoulder);
    figureShader.Set("hip", build.Hip);
    // Steps through figureBuffer in the order in which allFigures was joined; each outfit's
    // instances begin where the last one's ended.
    std::size_t first = 0;
    for (const auto& [shape, instances] : outfits)
    {
        shape->Bind(FeedOf<FigureInstance>(figureBuffer, first));
        Gl::DrawIndexedTriangles(0, shape->TriangleCount() * 3, static_cast<int>(instances.size()));
        first += instances.size();
    }
}

void WorldPass::CollectMeshes(const View& view)
{
    seenMeshes.clear();
    for (const MeshRenderer* renderer : MeshRenderer::AllEnabled())
    {
        const Node& node = renderer->GetNode();
        if (!view.Eye.Sees(node) || !view.Seen.Touches(renderer->WorldBounds()))
            continue;
        const Mesh* mesh = renderer->GetMesh();
        seenMeshes.push_back({SquaredLength(mesh->Bounds().Size()), mesh, renderer});
        if (renderer->EffectiveShadow() != ShadowKind::Blob)
            continue;

        // The parent stands on the ground, also while the mesh itself flies.
        const Bounds& box = renderer->WorldBounds();
        const Vector3 half = mesh->Bounds().Size() * node.WorldScale() / 2.0f;
        // Flattened to the ground and made unit length, so that a tilted mesh keeps a level blob;
        // forward (0, 0, 1) gives right (1, 0, 0).
        const Vector3 forward = Normalized(node.Forward() * Vector3(1, 0, 1));
        const float ground = node.Parent() ? node.Parent()->Position().y : 0;
        AddBlob({box.Center().x, ground, box.Center().z}, Vector3(forward.z, 0, -forward.x) * half.x, forward * half.z,
                half.y * 1.6f);
    }

    // Small things first and the landscape last, so that what they cover is never shaded. Ties keep the order in which
    // they were found, as a stable sort would, without the buffer that one takes.
    for (std::size_t i = 0; i < seenMeshes.size(); ++i)
        seenMeshes[i].Found = i;
    std::ranges::sort(seenMeshes, {},
                      [](const SeenMesh& seen) { return std::tuple(seen.Size, seen.Shape, seen.Found); });

    visible.clear();
    meshGroups.clear();
    meshInstances.clear();
    for (const SeenMesh& seen : seenMeshes)
    {
        const MeshRenderer& renderer = *seen.Renderer;
        // Only the open group is considered, by its first member, so a run like solid, faded,
        // solid of one mesh makes three groups. First is the index that the push below fills, in
        // visible and meshInstances alike.
        if (meshGroups.empty() || !CanShareCall(*visible[meshGroups.back().First], renderer))
            meshGroups.push_back({visible.size(), 0, IsMirrored(renderer)});
        ++meshGroups.back().Count;
        visible.push_back(&renderer);
        meshInstances.push_back({Pack(renderer.GetNode().WorldMatrix()), renderer.Tint});
    }
    if (!meshInstances.empty())
        meshBuffer.Upload(meshInstances);
}

void WorldPass::DrawMeshes(const View& view, bool isTranslucentPass)
{
    const Gl::Shader* inUse = nullptr;
    for (const MeshGroup& group : meshGroups)
    {
        const MeshRenderer& first = *visible[group.First];
        const Mesh& mesh = *first.GetMesh();
        // A faded mesh waits for the translucent pass and goes there whole. A solid one with
        // translucent parts is taken in both, its chunks divided by the test passed to DrawChunks
        // below.
        const bool isFaded = first.Tint.A < 1;
        if (isTranslucentPass ? !isFaded && !mesh.HasTranslucentParts() : isFaded)
            continue;
        Gl::Shader& shader = first.Texture ? texturedShader : plainShader;
        if (std::exchange(inUse, &shader) != &shader)
            UseLit(shader, view);
        if (first.Texture)
        {
            const PictureRegion picture = PictureRegion::Of(first.Texture);
            picture.Page->Bind();
            shader.Set("region", Vector4(picture.TopLeft, picture.BottomRight));
            shader.Set("scaleAndOffset", Vector4(first.TextureScale, first.TextureOffset));
            shader.Set("repeats", static_cast<int>(first.TextureRepeats));
        }

        mesh.Bind(FeedOf<MeshInstance>(meshBuffer, group.First));
        glFrontFace(group.IsMirrored ? GL_CCW : GL_CW);
        // With the world matrix multiplied in, the frustum lies in the mesh's own space and tests
        // chunk bounds as they are. A larger group gets none, since a chunk hidden on one member
        // may show on another.
        const std::optional<Frustum> seen =
            group.Count > 1 ? std::nullopt
                            : std::optional(Frustum(view.ViewProjection * first.GetNode().WorldMatrix()));
        DrawChunks(mesh, static_cast<int>(group.Count), [&](const Mesh::Chunk& chunk) {
            return (isFaded || chunk.IsTranslucent == isTranslucentPass) && (!seen || seen->Touches(chunk.Bounds));
        });
    }
}

void WorldPass::AddBlob(Vector3 ground, Vector3 right, Vector3 forward, float height)
{
    constexpr float Lift = 0.16f;    // world units: above paths and markings
    constexpr float Softness = 1.3f; // the spot fades before its rim
    // Half the shadow's length, away from the sun: height 2 under a sun 45 degrees up gives 1.
    const Vector3 slide = Vector3(-toSun.x, 0, -toSun.z) / toSun.y * height / 2.0f;

    // The footprint is stretched away from the sun, as far as the shadow would reach.
    const Vector3 away = Normalized(slide);
    const float reach = std::max(std::abs(glm::dot(right, away)) + std::abs(glm::dot(forward, away)), 0.01f);
    // Adds the slide to the reach, so the spot starts at the footprint's near rim. With both axes
    // 1 long, the sun towards +x and a slide of 1, right grows to 2 and the centre moves to -1:
    // before Softness it spans -3 to 1.
    const auto stretched = [&](const Vector3& axis) {
        return (axis + slide * (glm::dot(axis, away) / reach)) * Softness;
    };
    quads.Add({PictureRegion::SoftSpot(),
               ground + slide + Vector3(0, Lift, 0),
               stretched(right),
               stretched(forward),
               {shade.x, shade.y, shade.z, 0.36f}});
}

void WorldPass::AddSpritesAndParticles(const View& view)
{
    const Quaternion facing = view.Eye.GetNode().Rotation();
    const Vector3 eye = view.Eye.GetNode().Position();
    for (const SpriteRenderer* sprite : SpriteRenderer::AllEnabled())
    {
        const Node& node = sprite->GetNode();
        if (!sprite->Picture || !view.Eye.Sees(node))
            continue;
        const Quaternion turn = sprite->IsBillboard ? facing : node.Rotation();
        const Vector2 half = sprite->Size * Vector2(node.WorldScale()) / 2.0f;
        quads.Add({PictureRegion::Of(sprite->Picture), node.Position(), turn * Vector3(half.x, 0, 0),
                   turn * Vector3(0, half.y, 0), sprite->Tint, false, sprite->IsOnTop, sprite->SortingOrder,
                   glm::distance(eye, node.Position())});
    }

    for (const ParticleSystem* system : ParticleSystem::AllEnabled())
    {
        if (system->IsInCanvas || !system->IsPlaying() || !view.Eye.Sees(system->GetNode()))
            continue;
        // A system's particles count as one distance, so that they stay together in one call.
        const float distance = glm::distance(eye, system->GetNode().Position());
        const PictureRegion picture = PictureRegion::Of(system->Texture);
        system->Looks(looks);
        for (const ParticleSystem::Look& look : looks)
        {
            // The particle's angle is applied first, about its own z, and then the quad is turned
            // to the camera.
            const Quaternion turn = facing * glm::angleAxis(glm::radians(look.Angle), Vector3(0, 0, 1));
            quads.Add({picture, look.Position, turn * Vector3(look.Size.x / 2, 0, 0),
                       turn * Vector3(0, look.Size.y / 2, 0), look.Tint, system->IsAdditive(), false, 0, distance});
        }
    }
}

}
