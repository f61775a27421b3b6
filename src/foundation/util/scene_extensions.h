#pragma once

#include "engine/scene/scene.h"
#include "foundation/prelude.h"

#include <string_view>

namespace Velmora
{
namespace ComponentExtensions
{
/// Shows or hides the component's node.
inline void SetActive(Component& component, bool active)
{
    component.GetNode().SetActive(active);
}
} // namespace ComponentExtensions

namespace BehaviourExtensions
{
using ComponentExtensions::SetActive;
}

namespace TransformExtensions
{
inline void SetActive(Node& node, bool active)
{
    node.SetActive(active);
}

/// The first node of that name below `parent`, depth first; null if there is
/// none. `Node::Find` gives the nearest.
inline Node* FindChildRecursive(std::string_view name, const Node& parent)
{
    for (Node* child : parent.Children())
        if (Node* found = child->Name() == name ? child : FindChildRecursive(name, *child))
            return found;
    return nullptr;
}
} // namespace TransformExtensions

namespace SceneExtensions
{
/// The first `T` on an active node, in the order of the scene's roots; null if
/// there is none.
template <class T>
T* FindRootObjectOfType(const Scene& scene)
{
    return scene.FindComponent<T>();
}
} // namespace SceneExtensions

namespace SceneObjectExtensions
{
/// True for a tree that was built from a template and has not been placed in a
/// scene.
inline bool IsTemplate(const Node& node)
{
    return node.IsAlive() && node.GetScene() == nullptr;
}
} // namespace SceneObjectExtensions
} // namespace Velmora
