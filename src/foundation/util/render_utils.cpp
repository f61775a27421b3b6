/*
 * Draws temporary debug lines and boxes over the game, merges bounds, drops meshes below a node
 * and fits texture scales to the screen's shape. A debug line is an image that places itself anew
 * in every late update, on a canvas node of its own that is destroyed when its time is up. A debug
 * box is made of such lines. The two components share one scaling function and run it only when
 * enabled, so a screen that changes shape later has no effect until then.
 */
#include "foundation/util/render_utils.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

#include <cmath>

namespace Velmora
{
REGISTER_COMPONENT(ScrollingTextureShaderAspectFixerRenderer);
REGISTER_COMPONENT(ScrollingTextureShaderAspectFixerUI);

namespace
{
/// A thin image on a screen canvas that follows the camera.
class DebugLine final : public Image
{
public:
    DebugLine(Vector3 from, Vector3 to) : from(from), to(to) { RaycastTarget = false; }

private:
    void LateUpdate() override
    {
        constexpr float Thickness = 4;
        const Camera* camera = Camera::Main();
        const Vector3 start = camera ? camera->WorldToScreenPoint(from) : Vector3(0);
        const Vector3 end = camera ? camera->WorldToScreenPoint(to) : Vector3(0);
        // A point with z of 0 or less is not in front of the camera and has no usable screen
        // position. The span then becomes zero and the line has no length. A missing camera ends
        // in the same case.
        const Vector2 span = start.z > 0 && end.z > 0 ? Vector2(end - start) : Vector2(0);
        GetRect().SetSize({glm::length(span) / Canvas::ScreenScale(), Thickness});
        GetNode().SetPosition({Vector2(start) + span / 2.0f, 0});
        GetNode().SetLocalRotation(FromEuler({0, 0, glm::degrees(std::atan2(span.y, span.x))}));
    }

    Vector3 from;
    Vector3 to;
};

void MatchScreenShape(Vector2& textureScale)
{
    // Only y is written, so repeated calls give the same result. On a screen of 1000 by 2000, an x
    // of 3 gives a y of 6.
    textureScale.y = textureScale.x * Screen::Size().y / Screen::Size().x;
}
}

void DrawDebugLine(Vector3 from, Vector3 to, Color color, float seconds)
{
    Node& canvas = Node::Create("DebugLine");
    canvas.AddComponent<Canvas>();
    Node::Create("Line", &canvas).AddComponent<DebugLine>(from, to).SetTint(color);
    canvas.DestroyAfter(seconds);
}

Bounds BoundsUtils::GetAggregatedBounds(std::span<const Bounds> bounds)
{
    Bounds all;
    for (const Bounds& box : bounds)
        all.Add(box);
    return all;
}

void BoundsUtils::DebugBounds(const Bounds& box, Color color)
{
    constexpr float Seconds = 100;
    // Bits 1, 2 and 4 pick the maximum of x, y and z: 5 is the corner with the largest x and z and
    // the smallest y.
    const auto corner = [&box](int bits) {
        return glm::mix(box.Min, box.Max, glm::bvec3(bits & 1, bits & 2, bits & 4));
    };
    // Each edge is drawn only from its end that lacks the axis bit, so 12 of the 24 combinations
    // remain and none is drawn twice.
    for (int bits = 0; bits < 8; ++bits)
        for (const int axis : {1, 2, 4})
            if ((bits & axis) == 0)
                DrawDebugLine(corner(bits), corner(bits | axis), color, Seconds);
}

void CombinedMeshUtils::UnloadCombinedMeshes(Node& root)
{
    // Inactive children count too, while a renderer on the root itself keeps its mesh.
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive))
        if (&renderer->GetNode() != &root)
            renderer->SetMesh(nullptr);
}

void ScrollingTextureShaderAspectFixerRenderer::WhenEnabled()
{
    MatchScreenShape(GetNode().RequireComponent<MeshRenderer>().TextureScale);
}

void ScrollingTextureShaderAspectFixerUI::WhenEnabled()
{
    MatchScreenShape(GetNode().RequireComponent<Image>().TextureScale);
}
} // namespace Velmora
