#pragma once

#include "engine/render/mesh_drawing.h"
#include "engine/render/particle_system.h"
#include "engine/render/quad_batch.h"
#include "engine/render/shadow_map.h"

#include <array>
#include <vector>

namespace Engine
{

class Camera;
class MeshRenderer;

/// Draws what one camera sees of the world: figures, solid meshes, blob shadows, see-through meshes, and then sprites
/// and particles.
class WorldPass
{
public:
    /// With `oneShadowRead`, each pixel reads the shadow map once rather than three times, for a harder rim.
    explicit WorldPass(bool oneShadowRead = false, int shadowResolution = ShadowMap::FullResolution);

    /// The shadow map's texels across.
    int ShadowResolution() const { return shadows.Resolution(); }

    /// Once a frame, before the target is bound.
    void PrepareLight();
    /// Into the bound target, which has depth.
    void Draw(const Camera& camera, bool clearsBackground);

private:
    struct View;

    struct FigureInstance
    {
        PackedPlacement Placement;
        Vector4 HeadAndLegs;
        Vector4 Arms;
        std::array<glm::u8vec4, 4> Colors;
    };

    struct MeshInstance
    {
        PackedPlacement Placement;
        Color Tint;
    };

    /// The figures of one outfit that are seen.
    struct Outfit
    {
        const Mesh* Shape = nullptr;
        std::vector<FigureInstance> Instances;
    };

    struct SeenMesh
    {
        float Size = 0;
        const Mesh* Shape = nullptr;
        const MeshRenderer* Renderer = nullptr;
        std::size_t Found = 0;
    };

    /// Neighbours in `visible` that share a call.
    struct MeshGroup
    {
        std::size_t First = 0;
        std::size_t Count = 0;
        bool IsMirrored = false;
    };

    void UseLit(Gl::Shader& shader, const View& view);
    void DrawFigures(const View& view);
    void CollectMeshes(const View& view);
    void DrawMeshes(const View& view, bool isTranslucentPass);
    void AddBlob(Vector3 ground, Vector3 right, Vector3 forward, float height);
    void AddSpritesAndParticles(const View& view);

    Daylight light;
    /// Of the light, worked out once a frame.
    Vector3 toSun{0};
    Vector3 shade{0};
    ShadowMap shadows;
    Gl::Shader plainShader;
    Gl::Shader texturedShader;
    Gl::Shader figureShader;
    Gl::Buffer figureBuffer;
    Gl::Buffer meshBuffer;
    QuadBatch quads;

    // Kept from frame to frame, so that a steady frame allocates nothing.
    /// In the order of their shapes' addresses.
    std::vector<Outfit> outfits;
    std::vector<FigureInstance> allFigures;
    std::vector<SeenMesh> seenMeshes;
    /// In drawing order, with those that can share a call side by side.
    std::vector<const MeshRenderer*> visible;
    std::vector<MeshGroup> meshGroups;
    std::vector<MeshInstance> meshInstances;
    std::vector<ParticleSystem::Look> looks;
};

}
