#pragma once

#include "engine/render/mesh_drawing.h"
#include "engine/render/quad_batch.h"
#include "engine/render/shadow_map.h"

namespace Engine
{

class Camera;
class MeshRenderer;

/// Draws what one camera sees of the world: figures, solid meshes, blob shadows, see-through meshes, and then sprites
/// and particles.
class WorldPass
{
public:
    WorldPass();

    /// Once a frame, before the target is bound.
    void PrepareLight();
    /// Into the bound target, which has depth.
    void Draw(const Camera& camera, bool clearsBackground);

private:
    struct View;

    void UseLit(Gl::Shader& shader, const View& view);
    void DrawFigures(const View& view);
    void CollectMeshes(const View& view);
    void DrawMeshes(const View& view, bool isTranslucentPass);
    void AddBlob(Vector3 ground, Vector3 right, Vector3 forward, float height);
    void AddSpritesAndParticles(const View& view);

    Daylight light;
    ShadowMap shadows;
    Gl::Shader plainShader;
    Gl::Shader texturedShader;
    Gl::Shader figureShader;
    Gl::Buffer instanceBuffer;
    QuadBatch quads;
    /// In drawing order, with those that can share a call side by side.
    std::vector<const MeshRenderer*> visible;
};

}
