/*
 * Turns flat outlines into a Detour navigation mesh by running the Recast steps in sequence:
 * rasterize, compact, cut out obstacles, shrink by the agent's radius, split into regions, trace
 * contours and build polygons. Each step reads what the one before it wrote, so their order is
 * fixed. Intermediate results are owned together with their release functions, so a throw halfway
 * through frees them. The finished polygons go to Detour as a single tile at height zero; the
 * geometry's ground height is not read here.
 */
#include "engine/navigation/nav_mesh_baker.h"

#include "engine/core/errors.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine
{
namespace
{

// The ground is flat, so the vertical figures only have to let everything through.
constexpr float CellHeight = 0.25f;
// Four cells of 0.25 make one world unit; the climb below comes to the same height.
constexpr int HeadroomCells = 4;
constexpr int ClimbCells = 4;

// Region sizes count cells, so their area in the world changes with the cell size: at 0.5 units a
// cell, 64 cells cover 16 square units and 400 cover 100.
constexpr int SmallestIslandCells = 64;
constexpr int MergeRegionsBelowCells = 400;
// In cells as well: at 0.5 units a cell, a simplified contour may stray about 0.65 units from the
// rasterized border.
constexpr float EdgeToleranceCells = 1.3f;
constexpr float LongestEdge = 16; // world units; very long edges make the search prefer odd routes

void Require(bool succeeded)
{
    if (!succeeded)
        throw ContentError("The navigation mesh could not be built: is there any walkable area?");
}

// Checks for a failed allocation before taking ownership, so callers may dereference the result at
// once.
template <typename T>
auto Own(T* object, void (*release)(T*))
{
    Require(object != nullptr);
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

NavGeometry::Outline Flattened(NavGeometry::Outline outline)
{
    for (Vector3& corner : outline)
        corner.y = 0;
    return outline;
}

void RasterizeWalkable(rcContext& context, const NavGeometry& geometry, rcHeightfield& field)
{
    // The limits start inside out, so that the first corner replaces both of them.
    Vector3 low(std::numeric_limits<float>::max());
    Vector3 high = -low;
    for (const auto& outline : geometry.Walkable)
        for (const Vector3& corner : outline)
        {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    // One spare cell surrounds the outlines, and the height range straddles the zero plane on
    // which the flattened corners lie.
    low = {low.x - geometry.CellSize, -1, low.z - geometry.CellSize};
    high = {high.x + geometry.CellSize, 1, high.z + geometry.CellSize};

    int width = 0;
    int depth = 0;
    rcCalcGridSize(&low.x, &high.x, geometry.CellSize, &width, &depth);
    Require(rcCreateHeightfield(&context, field, width, depth, &low.x, &high.x, geometry.CellSize, CellHeight));

    for (const auto& outline : geometry.Walkable)
    {
        const auto flat = Flattened(outline);
        // A fan around the first corner: four corners give the triangles 0-1-2 and 0-2-3. This
        // covers the outline exactly only if it is convex; fewer than three corners add nothing.
        for (size_t i = 2; i < flat.size(); ++i)
            Require(rcRasterizeTriangle(&context, &flat[0].x, &flat[i - 1].x, &flat[i].x, RC_WALKABLE_AREA, field));
    }
}

// Must run before the erosion, which then keeps the agent's radius from obstacles as well as from
// the outer border.
void CutOutBlocked(rcContext& context, const NavGeometry& geometry, rcCompactHeightfield& cells)
{
    for (const auto& outline : geometry.Blocked)
    {
        const auto flat = Flattened(outline);
        if (flat.size() >= 3)
            rcMarkConvexPolyArea(&context, &flat[0].x, static_cast<int>(flat.size()), -1, 1, RC_NULL_AREA, cells);
    }
}

void Load(rcPolyMesh& polygons, dtNavMesh& mesh)
{
    // Queries only see polygons that carry a flag. Rasterizing lifted the corners by a cell: put them back.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    for (int i = 0; i < polygons.nverts; ++i)
        polygons.verts[i * 3 + 1] = 0;

    // Zeroed, so the detail mesh and the off-mesh links stay absent.
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.walkableHeight = HeadroomCells * CellHeight;
    params.walkableClimb = ClimbCells * CellHeight;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    // Vertex heights count cells up from this corner, which rasterizing put at -1. With both at
    // zero the mesh lies at height zero.
    params.bmin[1] = 0;
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    // This also fails when no polygons are left, which turns an empty result into the exception.
    Require(dtCreateNavMeshData(&params, &data, &size));
    // The flag hands the data over to the mesh, which frees it along with the tile.
    Require(dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)));
}

}

void BakeNavMesh(const NavGeometry& geometry, dtNavMesh& mesh)
{
    // The cell size is a divisor further down, so zero has to be refused first.
    Require(!geometry.Walkable.empty() && geometry.CellSize > 0);
    rcContext context(false);

    const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    RasterizeWalkable(context, geometry, *field);

    const auto cells = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, HeadroomCells, ClimbCells, *field, *cells));
    CutOutBlocked(context, geometry, *cells);
    // The radius is rounded up to whole cells: 0.6 units at 0.5 a cell is 1.2, so 2 cells are
    // taken off.
    Require(
        rcErodeWalkableArea(&context, static_cast<int>(std::ceil(geometry.AgentRadius / geometry.CellSize)), *cells));
    // The regions are grown from these distances, so they must be computed first.
    Require(rcBuildDistanceField(&context, *cells));
    Require(rcBuildRegions(&context, *cells, 0, SmallestIslandCells, MergeRegionsBelowCells));

    const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    // The longest edge is converted to cells: 16 units at 0.5 a cell is 32.
    Require(rcBuildContours(&context, *cells, EdgeToleranceCells, static_cast<int>(LongestEdge / geometry.CellSize),
                            *contours));

    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    Load(*polygons, mesh);
}

}
