#pragma once

#include "engine/render/gl.h"
#include "engine/render/mesh.h"
#include "engine/render/sun.h"

namespace Engine
{

/// For every point of the ground, the height of the highest thing between it and the sun. A town hardly ever changes,
/// so the map is kept, and only the patch where a caster came, went or moved is drawn again.
class ShadowMap
{
public:
    /// `resolution` texels across each way.
    explicit ShadowMap(int resolution = FullResolution);

    /// About a fifth of a world unit a texel over a city's ground.
    static constexpr int FullResolution = 2048;

    int Resolution() const { return resolution; }

    /// Leaves the framebuffer and the viewport changed.
    void Refresh(const Daylight& light);

    /// Hands the map to the lit shader in use.
    void Apply(Gl::Shader& litShader) const;

private:
    struct Caster
    {
        const Mesh* Shape = nullptr;
        Matrix4 Placement{1};
        Bounds Box;

        bool operator==(const Caster&) const = default;
    };

    void MakeStorage();
    void Redraw(const Bounds& patch);

    int resolution;
    Gl::Shader shader;
    Gl::Name texture{Gl::Kind::Texture};
    Gl::Name framebuffer{Gl::Kind::Framebuffer};
    Gl::Buffer placementBuffer;
    /// From the world to -1..1 across the map and in height.
    Matrix4 projection{0};
    std::vector<Caster> casters;
    /// Kept for the next frame's list, so that a steady frame allocates nothing.
    std::vector<Caster> presentCasters;
};

}
