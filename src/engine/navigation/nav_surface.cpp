/*
 * Gathers the walkable and blocked outlines of a scene's components and has a navigation mesh
 * built from them. Shapes are laid out in two dimensions in their node's space, then moved into
 * the world as they are added to the shared geometry. The surface keeps the resulting mesh, and a
 * file-wide handle remembers which surface was created last.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/scene/scene.h"

#include <cmath>
#include <span>

namespace Engine
{
namespace
{

// Corners lie 30 degrees apart on the circle, so the sides cut slightly inside it.
constexpr int JointCorners = 12;

Handle<NavSurface> activeSurface;

NavGeometry::Outline InWorld(const Node& node, std::span<const Vector2> corners)
{
    NavGeometry::Outline outline;
    // The second coordinate of a flat shape is the node's z.
    for (const Vector2& corner : corners)
        outline.push_back(node.TransformPoint({corner.x, 0, corner.y}));
    return outline;
}

// Corners run round the box: a size of 4 by 2 gives (-2, -1), (-2, 1), (2, 1), (2, -1).
std::vector<Vector2> Box(Vector2 size)
{
    const Vector2 half = size / 2.0f;
    return {-half, {-half.x, half.y}, half, {half.x, -half.y}};
}

// The two ends must differ, since a zero length cannot be normalized; the caller skips repeated
// points.
std::vector<Vector2> Strip(Vector2 from, Vector2 to, float width)
{
    const Vector2 along = glm::normalize(to - from);
    const Vector2 side = Vector2(along.y, -along.x) * (width / 2);
    return {from - side, to - side, to + side, from + side};
}

std::vector<Vector2> Disc(Vector2 centre, float diameter)
{
    std::vector<Vector2> corners;
    for (int i = 0; i < JointCorners; ++i)
    {
        const float angle = glm::radians(360.0f * static_cast<float>(i) / JointCorners);
        corners.push_back(centre + Vector2(std::sin(angle), std::cos(angle)) * (diameter / 2));
    }
    return corners;
}

template <class Shape>
void Collect(const Scene& scene, NavGeometry& geometry)
{
    for (const Node* root : scene.Roots())
        if (root->IsActive())
            for (const Shape* shape : root->GetComponentsInChildren<Shape>())
                if (shape->IsEnabled())
                    shape->AddTo(geometry);
}

}

REGISTER_COMPONENT(NavArea);
REGISTER_COMPONENT(NavObstacle);
REGISTER_COMPONENT(NavSurface);

void NavArea::AddTo(NavGeometry& geometry) const
{
    if (Size.x > 0 && Size.y > 0)
        geometry.Walkable.push_back(InWorld(GetNode(), Box(Size)));

    // A single point still gives a disc, and a repeated one adds a second disc but no strip.
    for (size_t i = 0; i < Points.size(); ++i)
    {
        // Round joints and ends close the gaps between strips, and between a ribbon and what it leads to.
        geometry.Walkable.push_back(InWorld(GetNode(), Disc(Points[i], Width)));
        if (i > 0 && Points[i] != Points[i - 1])
            geometry.Walkable.push_back(InWorld(GetNode(), Strip(Points[i - 1], Points[i], Width)));
    }
}

void NavObstacle::AddTo(NavGeometry& geometry) const
{
    geometry.Blocked.push_back(InWorld(GetNode(), Box(Size)));
}

const NavMesh* NavSurface::ActiveMesh()
{
    return activeSurface ? activeSurface->mesh.get() : nullptr;
}

void NavSurface::WhenCreated()
{
    NavGeometry geometry;
    geometry.GroundHeight = GetNode().Position().y;
    geometry.CellSize = CellSize;
    geometry.AgentRadius = AgentRadius;
    Collect<NavArea>(*GetNode().GetScene(), geometry);
    Collect<NavObstacle>(*GetNode().GetScene(), geometry);

    // Built before the handle moves: if this throws, the previously active surface stays active.
    mesh = std::make_unique<NavMesh>(geometry);
    activeSurface = this;
}

}
