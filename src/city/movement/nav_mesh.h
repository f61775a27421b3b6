#pragma once

#include "engine/navigation/nav_mesh.h"
#include "foundation/prelude.h"

#include <optional>

namespace Fennowick
{

/// What guests ask of the ground they walk on.
class INavMesh
{
public:
    virtual bool CalculatePath(Vector3 source, Vector3 target, NavPath& path) const = 0;
    /// The nearest walkable point within the distance.
    virtual std::optional<Vector3> SamplePosition(Vector3 source, float maxDistance) const = 0;

protected:
    ~INavMesh() = default;
};

/// The mesh of the city scene that is loaded. Without one, every query fails.
class VelmNavMesh final : public INavMesh
{
public:
    static VelmNavMesh& Instance();

    bool CalculatePath(Vector3 source, Vector3 target, NavPath& path) const override;
    std::optional<Vector3> SamplePosition(Vector3 source, float maxDistance) const override;
};

}
