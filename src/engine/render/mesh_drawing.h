#pragma once

#include "engine/render/gl.h"
#include "engine/render/mesh.h"

namespace Engine
{

/// A placement as the world's shaders take it, at inputs 5 to 7: the top three rows of the matrix.
using PackedPlacement = glm::mat3x4;

inline PackedPlacement Pack(const Matrix4& placement)
{
    return PackedPlacement(glm::transpose(placement));
}

/// Feeds those inputs from the bound buffer of instances, each of which begins with its placement.
inline void FeedPlacements(std::size_t stride, std::size_t offset)
{
    for (GLuint row = 0; row < 3; ++row)
        Gl::Attribute(5 + row, 4, GL_FLOAT, stride, offset + row * sizeof(Vector4), true);
}

/// Draws the wanted chunks of the bound mesh. Neighbours share a call, with any few triangles that lie between them.
template <class Wanted>
void DrawChunks(const Mesh& mesh, int instances, Wanted isWanted)
{
    constexpr int WidestGap = 3 * 700; // indices
    int first = 0;
    int count = 0;
    for (const Mesh::Chunk& chunk : mesh.Chunks())
    {
        if (!isWanted(chunk))
            continue;
        if (count > 0 && chunk.FirstIndex - (first + count) > WidestGap)
            Gl::DrawIndexedTriangles(first, std::exchange(count, 0), instances);
        if (count == 0)
            first = chunk.FirstIndex;
        count = chunk.FirstIndex + chunk.IndexCount - first;
    }
    if (count > 0)
        Gl::DrawIndexedTriangles(first, count, instances);
}

}
