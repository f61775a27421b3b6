#pragma once

#include "engine/render/bounds.h"

#include <glm/gtc/type_precision.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine
{

/// The limbs that a Figure turns. Everything in any other model is Body.
enum class Joint : std::uint8_t
{
    Body,
    Head,
    LeftArm,
    RightArm,
    LeftLeg,
    RightLeg,
};

/// The colours that each Figure chooses for itself.
enum class ColorSlot : std::uint8_t
{
    None,
    Skin,
    Hair,
    Shirt,
    Trousers,
};

struct MeshVertex
{
    Vector3 Position{0};
    Vector2 Uv{0};
    glm::i8vec4 Normal{0};
    glm::u8vec4 Color{255};
    Joint Limb = Joint::Body;
    ColorSlot Slot = ColorSlot::None;
    std::uint8_t Glow = 0;
    std::uint8_t Padding = 0;
};

/// Triangles that run clockwise when seen from outside.
struct Geometry
{
    std::vector<MeshVertex> Vertices;
    std::vector<std::uint32_t> Indices;
};

/// Finished geometry, shared by all who show it. A wide mesh is cut into chunks so that a camera draws only the ones it
/// sees. It reaches OpenGL when it is first drawn, and from then on only the driver holds its triangles.
class Mesh
{
public:
    struct Chunk
    {
        int FirstIndex = 0;
        int IndexCount = 0;
        Engine::Bounds Bounds;
        bool IsTranslucent = false;
        /// Ground and markings: too low to throw a shadow.
        bool IsFlat = false;
    };

    /// With `sharesCorners`, faces that meet share the vertices of their corners where only the last corner of each
    /// triangle needs its paint and facing: for the figures' shader, which takes all that a face's paint and facing
    /// decide from there.
    explicit Mesh(Geometry geometry, bool sharesCorners = false);
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    /// The vertices and indices while memory holds them; null once only the driver does.
    const Geometry* InMemory() const { return geometry.Indices.empty() ? nullptr : &geometry; }
    const std::vector<Chunk>& Chunks() const { return chunks; }
    const Engine::Bounds& Bounds() const { return bounds; }
    int TriangleCount() const { return static_cast<int>(indexCount / 3); }
    bool HasTranslucentParts() const { return !chunks.empty() && chunks.back().IsTranslucent; }

    /// Where the inputs from 5 up find each instance's values.
    struct InstanceFeed
    {
        /// Describes those inputs in the bound buffer, the first instance lying `offset` bytes in.
        void (*Describe)(std::size_t offset) = nullptr;
        unsigned Buffer = 0;
        std::size_t Offset = 0;

        bool operator==(const InstanceFeed&) const = default;
    };

    /// Binds the vertices to shader inputs 0 to 4, in the order of MeshVertex, and the indices, and feeds the instance
    /// inputs. The mesh's vertex array remembers them, so that drawing it again from the same place sets nothing.
    void Bind(const InstanceFeed& feed) const;

    /// Reads every mesh that only the driver holds back into memory, so that a later context can have it. Graphics
    /// does this as its context ends, unless it is told that no other will follow.
    static void KeepAllInMemory();

private:
    struct Buffers;

    void ReadBack() const;

    /// Empty once the driver has it.
    mutable Geometry geometry;
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    std::vector<Chunk> chunks;
    Engine::Bounds bounds;
    std::unique_ptr<Buffers> buffers;
};

}
