#pragma once

#include "engine/render/bounds.h"
#include "engine/scene/node.h"
#include "foundation/prelude.h"

#include <span>

namespace Velmora
{
/// A development aid: a line between two points of the world, drawn over everything for that many seconds.
void DrawDebugLine(Vector3 from, Vector3 to, Color color, float seconds);

namespace BoundsUtils
{
/// The smallest box round all of them; an empty box if there are none.
Bounds GetAggregatedBounds(std::span<const Bounds> bounds);
/// Draws the twelve edges for 100 seconds.
void DebugBounds(const Bounds& box, Color color);
}

namespace CombinedMeshUtils
{
/// Has everything below `root` let go of its mesh at once, for a view that is done with a look. Every mesh is merged
/// from parts, and is freed with its last user.
void UnloadCombinedMeshes(Node& root);
}

/// These two keep a background texture undistorted on any screen. Whenever one is enabled, it repeats the texture of
/// the mesh or image on its node as densely down the screen as across it.
class ScrollingTextureShaderAspectFixerRenderer final : public Component
{
    void WhenEnabled() override;
};

class ScrollingTextureShaderAspectFixerUI final : public Component
{
    void WhenEnabled() override;
};
} // namespace Velmora
