/*
 * Swaps a place's look: the view finds its new parts before either event is raised, so listeners
 * can read them.
 */
#include "cityview/entities/mesh_replaceable.h"

namespace Fennowick
{

void BaseMeshReplaceable::ReplaceMesh(Node& mesh)
{
    if (const Handle<Node> old = std::exchange(activeMesh, mesh))
        old->Destroy();
    HandleMeshChange(mesh);
    OnEarlyMeshChanged.Raise();
    OnMeshChanged.Raise();
}

}
