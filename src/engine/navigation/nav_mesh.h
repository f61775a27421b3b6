#pragma once

#include "engine/core/math.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine
{

enum class NavPathStatus
{
    PathComplete = 0,
    PathPartial = 1, // ends as near to the target as the mesh allows
    PathInvalid = 2,
};

/// The answer to a path query: the corners to walk in order, the start first. Reuse one to avoid allocating.
struct NavPath
{
    NavPathStatus Status = NavPathStatus::PathInvalid;
    std::vector<Vector3> Corners;
};

/// What a mesh is built from: convex outlines in world space, seen from above, so their heights do not matter.
struct NavGeometry
{
    using Outline = std::vector<Vector3>;

    std::vector<Outline> Walkable;
    std::vector<Outline> Blocked;
    float GroundHeight = 0;
    float CellSize = 0.5f;    // world units; the mesh follows the outlines to about this much
    float AgentRadius = 0.5f; // how far a path keeps from every edge
};

/// A flat navigation mesh. It answers where the nearest walkable point is and how to walk from one point to another.
/// Main thread only: the queries share their scratch memory.
class NavMesh
{
public:
    /// How far off the mesh the ends of a path may lie.
    static constexpr float SnapDistance = 10;

    /// Throws when the geometry leaves nothing to walk on.
    explicit NavMesh(const NavGeometry& geometry);
    ~NavMesh();

    std::optional<Vector3> SamplePosition(Vector3 source, float maxDistance) const;

    /// False, with an invalid and empty path, when either end is too far from the mesh.
    bool CalculatePath(Vector3 source, Vector3 target, NavPath& path) const;

private:
    struct Queries;

    std::unique_ptr<Queries> queries;
};

}
