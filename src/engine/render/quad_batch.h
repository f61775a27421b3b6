#pragma once

#include "engine/canvas/sprite.h"
#include "engine/render/gl.h"
#include "engine/render/texture.h"

#include <glm/gtc/type_precision.hpp>

#include <vector>

namespace Engine
{

/// Where a shader finds a picture whose colours are multiplied by their opacity.
struct PictureRegion
{
    const Texture* Page = nullptr;
    Vector2 TopLeft{0};
    Vector2 BottomRight{1};

    /// No sprite gives plain white.
    static PictureRegion Of(const Sprite& sprite);
    /// White that fades towards its rim.
    static PictureRegion SoftSpot();
};

/// Collects the flat, see-through things of the world, and draws those that follow each other on one page in one call.
class QuadBatch
{
public:
    struct Quad
    {
        PictureRegion Picture;
        Vector3 Center{0};
        /// From the centre to the right edge, and to the top edge.
        Vector3 Right{0};
        Vector3 Up{0};
        Color Tint;
        bool IsAdditive = false;
        bool IsOnTop = false;
        int SortingOrder = 0;
        float Distance = 0;
    };

    QuadBatch();

    void Add(const Quad& quad) { quads.push_back(quad); }
    /// Draws them from back to front, and empties the batch.
    void Draw(const Matrix4& viewProjection);

private:
    struct Vertex
    {
        Vector3 Position;
        Vector2 Uv;
        glm::u8vec4 Tint;
    };

    struct Place
    {
        bool IsOnTop = false;
        int SortingOrder = 0;
        float Nearness = 0;
        std::size_t Added = 0;
    };

    Gl::Shader shader;
    Gl::VertexArray layout;
    Gl::Buffer buffer;
    std::vector<Quad> quads;
    // Kept from draw to draw, so that a steady frame allocates nothing.
    std::vector<Place> order;
    std::vector<Vertex> vertices;
};

}
