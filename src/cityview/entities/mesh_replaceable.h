#pragma once

#include "economy/visuals/resources_mapper.h"
#include "engine/scene/node.h"
#include "foundation/prelude.h"

namespace Fennowick
{

/// A place in the city whose look is loaded while the game runs, and swapped as it grows.
class BaseMeshReplaceable : public Component
{
public:
    /// For those who feed the models: waypoints, seats. The old look's are gone by then.
    Event<> OnEarlyMeshChanged;
    /// For those who only show things.
    Event<> OnMeshChanged;

    static void Describe(auto& fields, auto& self) { fields("evolution", self.evolution); }

    const std::string& Name() const { return GetNode().Name(); }
    /// The node that a look is placed under.
    virtual Node& Transform() const { return GetNode(); }
    /// The templates of its looks, in order of growth; null if it has none.
    const ResourcesMapper* Evolution() const { return evolution ? &*evolution : nullptr; }
    bool HasMesh() const { return static_cast<bool>(activeMesh); }

    /// Destroys the look that was there.
    void ReplaceMesh(Node& mesh);
    void Dispose() { GetNode().Destroy(); }

protected:
    /// Finds the parts that the view needs. The look may arrive while a node above it is hidden.
    virtual void HandleMeshChange(Node& mesh) = 0;

private:
    std::optional<ResourcesMapper> evolution;
    Handle<Node> activeMesh;
};

}
