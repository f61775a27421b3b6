#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace Engine
{

/// Ground that can be walked on, seen from above in its node's space: a box of `size` [x, z] around the node, a ribbon
/// of `width` along `points` [[x, z], ...], or both. Areas join where they overlap.
class NavArea : public Component
{
public:
    Vector2 Size{0};
    std::vector<Vector2> Points;
    float Width = 0;

    static void Describe(auto& fields, auto& self)
    {
        fields("size", self.Size)("points", self.Points)("width", self.Width);
    }

    void AddTo(NavGeometry& geometry) const;
};

/// A box of `size` [x, z] around the node that is cut out of the walkable ground.
class NavObstacle : public Component
{
public:
    Vector2 Size{1};

    static void Describe(auto& fields, auto& self) { fields("size", self.Size); }

    void AddTo(NavGeometry& geometry) const;
};

/// Builds the navigation mesh, at its node's height, from the active areas and obstacles of its scene. It does so once,
/// when the scene loads.
class NavSurface : public Component
{
public:
    float CellSize = NavGeometry().CellSize;
    float AgentRadius = NavGeometry().AgentRadius;

    static void Describe(auto& fields, auto& self)
    {
        fields("cellSize", self.CellSize)("agentRadius", self.AgentRadius);
    }

    /// The mesh of the surface that was created last; null once that one has gone.
    static const NavMesh* ActiveMesh();

private:
    void WhenCreated() override;

    std::unique_ptr<NavMesh> mesh;
};

}
