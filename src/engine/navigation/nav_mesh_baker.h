#pragma once

#include "engine/navigation/nav_mesh.h"

class dtNavMesh;

namespace Engine
{

/// Turns outlines into connected convex polygons at height zero and loads them into `mesh`.
/// Throws when nothing walkable is left.
void BakeNavMesh(const NavGeometry& geometry, dtNavMesh& mesh);

}
