#include "engine/render/mesh.h"

#include "engine/render/gl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <cstring>
#include <mutex>
#include <span>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace Engine
{
namespace
{

constexpr float ChunkSize = 20;          // world units
constexpr float WidestWholeMesh = 90;    // world units
constexpr float HighestFlatPoint = 0.2f; // world units

/// Which chunk a triangle belongs to. The order is the drawing order: ground after what stands on it, so that hidden
/// pixels are never shaded, and cells row by row, so that neighbours can share a draw call.
struct ChunkKey
{
    bool IsTranslucent = false;
    bool IsFlat = false;
    bool IsOversized = false;
    int Row = 0;
    int Column = 0;

    auto operator<=>(const ChunkKey&) const = default;
};

struct Triangle
{
    ChunkKey Key;
    Bounds Box;
    std::size_t FirstIndex = 0;
};

std::vector<Triangle> SortedTriangles(const Geometry& geometry, const Bounds& whole)
{
    const bool isWide = std::max(whole.Size().x, whole.Size().z) > WidestWholeMesh;
    std::vector<Triangle> triangles(geometry.Indices.size() / 3);
    for (std::size_t i = 0; i < triangles.size(); ++i)
    {
        auto& [key, box, firstIndex] = triangles[i];
        firstIndex = i * 3;
        for (std::size_t corner = 0; corner < 3; ++corner)
            box.Add(geometry.Vertices[geometry.Indices[firstIndex + corner]].Position);
        key.IsTranslucent = geometry.Vertices[geometry.Indices[firstIndex]].Color.a < 255;
        if (!isWide || key.IsTranslucent)
            continue;
        key.IsOversized = std::max(box.Size().x, box.Size().z) > ChunkSize;
        key.IsFlat = box.Max.y < HighestFlatPoint;
        if (key.IsOversized)
            continue;
        key.Row = static_cast<int>(std::floor(box.Center().z / ChunkSize / 2));
        key.Column = static_cast<int>(std::floor(box.Center().x / ChunkSize));
    }
    const auto isDrawnBefore = [](const Triangle& a, const Triangle& b) {
        if (a.Key != b.Key)
            return a.Key < b.Key;
        // Only the ground is ordered by height: the rest keeps each face's triangles together, which share vertices.
        const float heightOfA = std::min(a.Box.Max.y, HighestFlatPoint);
        const float heightOfB = std::min(b.Box.Max.y, HighestFlatPoint);
        return a.Key.IsTranslucent ? heightOfA < heightOfB : heightOfA > heightOfB;
    };
    std::ranges::stable_sort(triangles, isDrawnBefore);
    return triangles;
}

/// What a face's last corner gives it: the shaders take its paint and its facing from there alone.
bool PaintsAlike(const MeshVertex& a, const MeshVertex& b)
{
    return a.Normal == b.Normal && a.Color == b.Color && a.Slot == b.Slot && a.Glow == b.Glow;
}

/// Copies the triangles into a geometry in which faces that meet share corners. Only a face's last corner needs its
/// paint and facing; at any other, any vertex at the same point, with the same texture point and joint, will do. So
/// each triangle is turned, its corners kept in their order, to end at a corner that already has its paint or can
/// take it, and a corner is copied only where two faces both need it last. A box then has 8 vertices or a few more
/// rather than 24, and vertices are what a software renderer pays for before it draws. They are stored in the order of
/// their use, which spares it more.
class CornerSharing
{
public:
    /// Without `sharesCorners`, each vertex of the source stays apart, as the mesh shader needs.
    CornerSharing(const Geometry& source, Geometry& shared, bool sharesCorners)
        : source(source), shared(shared), sharesCorners(sharesCorners)
    {
        std::unordered_map<Place, int, Place::Hash> known;
        cornerOf.reserve(source.Vertices.size());
        for (const MeshVertex& vertex : source.Vertices)
            cornerOf.push_back(sharesCorners
                                   ? known.try_emplace(Place(vertex), static_cast<int>(known.size())).first->second
                                   : static_cast<int>(cornerOf.size()));
        copies.resize(sharesCorners ? known.size() : cornerOf.size());
    }

    void Add(std::span<const std::uint32_t> triangle)
    {
        if (!sharesCorners)
        {
            for (const std::uint32_t index : triangle)
                shared.Indices.push_back(Within(index));
            return;
        }
        const MeshVertex& paint = source.Vertices[triangle[2]];
        // The corner that ends the triangle: one with its paint already, else one that can still take it.
        int last = 0;
        int leastCost = 4;
        for (int corner = 0; corner < 3; ++corner)
            if (const int cost = CostOfEnding(triangle[corner], paint); cost < leastCost)
                std::tie(last, leastCost) = std::pair(corner, cost);
        for (int turn = 1; turn <= 3; ++turn)
        {
            const std::uint32_t index = triangle[(last + turn) % 3];
            shared.Indices.push_back(turn == 3 ? Ending(index, paint) : Within(index));
        }
    }

private:
    struct Copy
    {
        std::uint32_t Vertex = 0;
        /// Whether a triangle ends here, so that its paint is fixed.
        bool IsPainted = false;
    };

    /// Where a vertex lies, its texture point and its joint, to the bit: what decides where its corner is drawn.
    struct Place
    {
        std::array<std::uint32_t, 5> Bits{};
        Joint Limb = Joint::Body;

        explicit Place(const MeshVertex& vertex) : Limb(vertex.Limb)
        {
            const std::array<float, 5> values = {vertex.Position.x, vertex.Position.y, vertex.Position.z, vertex.Uv.x,
                                                 vertex.Uv.y};
            std::memcpy(Bits.data(), values.data(), sizeof(Bits));
        }

        bool operator==(const Place&) const = default;

        struct Hash
        {
            std::size_t operator()(const Place& place) const
            {
                std::size_t hash = static_cast<std::size_t>(place.Limb);
                for (const std::uint32_t bits : place.Bits)
                    hash = (hash ^ bits) * 0x100000001b3ull;
                return hash;
            }
        };
    };

    int CostOfEnding(std::uint32_t index, const MeshVertex& paint) const
    {
        const std::vector<Copy>& those = copies[Corner(index)];
        if (std::ranges::any_of(those, [&](const Copy& copy) {
                return copy.IsPainted && PaintsAlike(shared.Vertices[copy.Vertex], paint);
            }))
            return 0;
        if (those.empty() || std::ranges::any_of(those, [](const Copy& copy) { return !copy.IsPainted; }))
            return 1;
        return 2;
    }

    std::uint32_t Ending(std::uint32_t index, const MeshVertex& paint)
    {
        std::vector<Copy>& those = copies[Corner(index)];
        for (const Copy& copy : those)
            if (copy.IsPainted && PaintsAlike(shared.Vertices[copy.Vertex], paint))
                return copy.Vertex;
        for (Copy& copy : those)
            if (!copy.IsPainted)
            {
                copy.IsPainted = true;
                Paint(shared.Vertices[copy.Vertex], paint);
                return copy.Vertex;
            }
        return Make(index, true);
    }

    std::uint32_t Within(std::uint32_t index)
    {
        const std::vector<Copy>& those = copies[Corner(index)];
        return those.empty() ? Make(index, false) : those.front().Vertex;
    }

    std::uint32_t Make(std::uint32_t index, bool isPainted)
    {
        const auto vertex = static_cast<std::uint32_t>(shared.Vertices.size());
        shared.Vertices.push_back(source.Vertices[index]);
        copies[Corner(index)].push_back({vertex, isPainted});
        return vertex;
    }

    static void Paint(MeshVertex& vertex, const MeshVertex& paint)
    {
        vertex.Normal = paint.Normal;
        vertex.Color = paint.Color;
        vertex.Slot = paint.Slot;
        vertex.Glow = paint.Glow;
    }

    /// Of the vertex's place and joint.
    std::size_t Corner(std::uint32_t index) const { return static_cast<std::size_t>(cornerOf[index]); }

    const Geometry& source;
    Geometry& shared;
    bool sharesCorners;
    std::vector<int> cornerOf;
    std::vector<std::vector<Copy>> copies;
};

// Meshes are made and dropped on the main thread, but a lock costs nothing beside the building of one.
std::mutex everyMeshMutex;
std::vector<const Mesh*> everyMesh;

/// Copies what the driver holds of a buffer into `items`, which has its size.
template <class T>
void Read(const Gl::Buffer& buffer, std::vector<T>& items)
{
    const auto bytes = static_cast<GLsizeiptr>(items.size() * sizeof(T));
    // The copy target leaves the element buffer of whichever vertex array is bound as it was.
    glBindBuffer(GL_COPY_READ_BUFFER, buffer.Id());
    if (const void* held = glMapBufferRange(GL_COPY_READ_BUFFER, 0, bytes, GL_MAP_READ_BIT))
        std::memcpy(static_cast<void*>(items.data()), held, static_cast<std::size_t>(bytes));
    glUnmapBuffer(GL_COPY_READ_BUFFER);
    glBindBuffer(GL_COPY_READ_BUFFER, 0);
}

}

struct Mesh::Buffers
{
    Gl::VertexArray Layout;
    Gl::Buffer Vertices{GL_ARRAY_BUFFER};
    Gl::Buffer Indices{GL_ELEMENT_ARRAY_BUFFER};
    InstanceFeed Fed;
};

Mesh::Mesh(Geometry source, bool sharesCorners) : buffers(std::make_unique<Buffers>())
{
    for (const MeshVertex& vertex : source.Vertices)
        bounds.Add(vertex.Position);

    CornerSharing sharing(source, geometry, sharesCorners);
    ChunkKey key;
    for (const Triangle& triangle : SortedTriangles(source, bounds))
    {
        if (chunks.empty() || triangle.Key != key)
        {
            key = triangle.Key;
            chunks.push_back({static_cast<int>(geometry.Indices.size()), 0, {}, key.IsTranslucent, key.IsFlat});
        }
        chunks.back().IndexCount += 3;
        chunks.back().Bounds.Add(triangle.Box);
        sharing.Add(std::span(source.Indices).subspan(triangle.FirstIndex, 3));
    }
    vertexCount = geometry.Vertices.size();
    indexCount = geometry.Indices.size();
    const std::scoped_lock lock(everyMeshMutex);
    everyMesh.push_back(this);
}

Mesh::~Mesh()
{
    const std::scoped_lock lock(everyMeshMutex);
    std::erase(everyMesh, this);
}

void Mesh::KeepAllInMemory()
{
    const std::scoped_lock lock(everyMeshMutex);
    for (const Mesh* mesh : everyMesh)
        mesh->ReadBack();
}

void Mesh::ReadBack() const
{
    if (InMemory() || indexCount == 0 || !buffers->Vertices.IsCurrent() || !buffers->Indices.IsCurrent())
        return;
    geometry.Vertices.resize(vertexCount);
    geometry.Indices.resize(indexCount);
    Read(buffers->Vertices, geometry.Vertices);
    Read(buffers->Indices, geometry.Indices);
}

void Mesh::Bind(const InstanceFeed& feed) const
{
    if (buffers->Layout.Bind())
    {
        buffers->Vertices.Upload(geometry.Vertices, GL_STATIC_DRAW);
        buffers->Indices.Upload(geometry.Indices, GL_STATIC_DRAW);
        Gl::Attribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, Position));
        Gl::Attribute(1, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, Uv));
        Gl::Attribute(2, 4, GL_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, Normal));
        Gl::Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, Color));
        Gl::Attribute(4, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, Limb));
        buffers->Fed = {};
        geometry = {};
    }
    if (std::exchange(buffers->Fed, feed) == feed)
        return;
    glBindBuffer(GL_ARRAY_BUFFER, feed.Buffer);
    feed.Describe(feed.Offset);
}

}
