#include "engine/render/mesh.h"

#include "engine/render/gl.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstring>
#include <mutex>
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

Mesh::Mesh(Geometry source) : buffers(std::make_unique<Buffers>())
{
    for (const MeshVertex& vertex : source.Vertices)
        bounds.Add(vertex.Position);

    // Vertices are stored in the order of their use, which spares a software renderer much of its work.
    constexpr std::uint32_t Unused = ~0u;
    std::vector<std::uint32_t> newIndices(source.Vertices.size(), Unused);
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
        for (std::size_t corner = 0; corner < 3; ++corner)
        {
            const std::uint32_t index = source.Indices[triangle.FirstIndex + corner];
            if (newIndices[index] == Unused)
            {
                newIndices[index] = static_cast<std::uint32_t>(geometry.Vertices.size());
                geometry.Vertices.push_back(source.Vertices[index]);
            }
            geometry.Indices.push_back(newIndices[index]);
        }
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
