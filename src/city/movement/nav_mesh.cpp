/*
 * Passes queries on to whichever mesh is active at that moment, and holds on to none between
 * calls.
 */
#include "city/movement/nav_mesh.h"

#include "engine/navigation/nav_surface.h"

namespace Fennowick
{

VelmNavMesh& VelmNavMesh::Instance()
{
    static VelmNavMesh instance;
    return instance;
}

bool VelmNavMesh::CalculatePath(Vector3 source, Vector3 target, NavPath& path) const
{
    if (const NavMesh* mesh = NavSurface::ActiveMesh())
        return mesh->CalculatePath(source, target, path);

    // Wipes an earlier route, so a reused path does not keep it.
    path = {};
    return false;
}

std::optional<Vector3> VelmNavMesh::SamplePosition(Vector3 source, float maxDistance) const
{
    const NavMesh* mesh = NavSurface::ActiveMesh();
    return mesh ? mesh->SamplePosition(source, maxDistance) : std::nullopt;
}

}
