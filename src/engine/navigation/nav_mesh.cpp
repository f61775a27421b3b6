/*
 * Answers position and path queries on a Detour mesh that the constructor bakes. Points are
 * flattened to height zero, where the mesh lies, snapped to it, and returned at the ground height.
 * A path is first tried as a straight line, then as a corridor of polygons reduced to its corners.
 * The const methods share one query object and its buffers, so calls on the same mesh must not
 * overlap.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/core/errors.h"
#include "engine/navigation/nav_mesh_baker.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <limits>

namespace Engine
{
namespace
{

constexpr int MaxSearchNodes = 4096;
// A longer corridor is cut off here, and the path then counts as partial.
constexpr int MaxCorridorPolygons = 512;
constexpr int MaxCorners = 256;
constexpr float FirstSearchRadius = 1;

struct MeshPoint
{
    // Zero is Detour's null reference and means that nothing was found.
    dtPolyRef Polygon = 0;
    Vector3 Position{};
};

}

/// The baked mesh, which lies at height zero, and the scratch memory of its queries.
struct NavMesh::Queries
{
    dtNavMesh Mesh;
    // Keeps a pointer to the mesh, which is declared before it and so outlives it.
    dtNavMeshQuery Query;
    dtQueryFilter Filter;
    std::array<dtPolyRef, MaxCorridorPolygons> Corridor{};
    std::array<Vector3, MaxCorners> Corners{};
    float GroundHeight = 0;

    /// Searches in growing squares, because most points are on the mesh or next to it.
    std::optional<MeshPoint> Nearest(Vector3 source, float maxDistance) const
    {
        source.y = 0;
        // With a maximum of 10 the radii are 1, 4 and 10.
        for (float radius = std::min(FirstSearchRadius, maxDistance);; radius = std::min(radius * 4, maxDistance))
        {
            // A height of 1 is enough, as both the point and the mesh lie at zero.
            const Vector3 halfExtents(radius, 1, radius);
            MeshPoint point;
            Query.findNearestPoly(&source.x, &halfExtents.x, &Filter, &point.Polygon, &point.Position.x);
            // The square reaches beyond the radius at its corners. A hit offset by 0.9 both ways
            // is 1.27 away, so at radius 1 it is refused: something nearer may lie just outside
            // the square, and the next round decides.
            if (point.Polygon != 0 && glm::distance(point.Position, source) <= radius)
                return point;
            // Written as a negation so that a NaN maximum ends the loop too.
            if (!(radius < maxDistance))
                return std::nullopt;
        }
    }

    bool InPlainSight(const MeshPoint& from, const MeshPoint& to)
    {
        float hitAt = 0;
        Vector3 wallNormal{};
        int crossed = 0;
        const dtStatus status = Query.raycast(from.Polygon, &from.Position.x, &to.Position.x, &Filter, &hitAt,
                                              &wallNormal.x, Corridor.data(), &crossed, MaxCorridorPolygons);
        // Detour reports the largest float when the ray reaches its end, and otherwise the
        // fraction of the way at which it hit a wall. The corridor written here is not used.
        return dtStatusSucceed(status) && hitAt == std::numeric_limits<float>::max();
    }

    Vector3 OnGround(Vector3 point) const { return {point.x, GroundHeight, point.z}; }
};

NavMesh::NavMesh(const NavGeometry& geometry) : queries(std::make_unique<Queries>())
{
    queries->GroundHeight = geometry.GroundHeight;
    BakeNavMesh(geometry, queries->Mesh);
    if (dtStatusFailed(queries->Query.init(&queries->Mesh, MaxSearchNodes)))
        throw Error("The navigation mesh could not be prepared for queries.");
}

NavMesh::~NavMesh() = default;

std::optional<Vector3> NavMesh::SamplePosition(Vector3 source, float maxDistance) const
{
    if (const auto point = queries->Nearest(source, maxDistance))
        return queries->OnGround(point->Position);
    return std::nullopt;
}

bool NavMesh::CalculatePath(Vector3 source, Vector3 target, NavPath& path) const
{
    // Reset first, so each return of false leaves an empty, invalid path.
    path.Corners.clear();
    path.Status = NavPathStatus::PathInvalid;

    const auto from = queries->Nearest(source, SnapDistance);
    auto to = queries->Nearest(target, SnapDistance);
    if (!from || !to)
        return false;

    // The search goes by the middles of polygon edges and may bend a route that could be straight.
    if (queries->InPlainSight(*from, *to))
    {
        path.Corners.push_back(queries->OnGround(from->Position));
        path.Corners.push_back(queries->OnGround(to->Position));
        path.Status = NavPathStatus::PathComplete;
        return true;
    }

    auto& corridor = queries->Corridor;
    int polygons = 0;
    queries->Query.findPath(from->Polygon, to->Polygon, &from->Position.x, &to->Position.x, &queries->Filter,
                            corridor.data(), &polygons, MaxCorridorPolygons);
    // An unreachable target still yields a corridor, to the polygon that came closest to it, so
    // zero means the search itself failed.
    if (polygons == 0)
        return false;

    int corners = 0;
    // If the corridor stops short of the target, Detour moves the end point onto its last polygon.
    // The two null arguments decline the corner flags and polygon references.
    const dtStatus status =
        queries->Query.findStraightPath(&from->Position.x, &to->Position.x, corridor.data(), polygons,
                                        &queries->Corners[0].x, nullptr, nullptr, &corners, MaxCorners);
    if (dtStatusFailed(status))
        return false;

    for (int i = 0; i < corners; ++i)
        path.Corners.push_back(queries->OnGround(queries->Corners[i]));
    // The path is complete only if the corridor ends in the target's polygon and all corners
    // fitted into the buffer. Otherwise the corners found still lead part of the way.
    const bool arrives = corridor[polygons - 1] == to->Polygon && !dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
    path.Status = arrives ? NavPathStatus::PathComplete : NavPathStatus::PathPartial;
    return true;
}

}
