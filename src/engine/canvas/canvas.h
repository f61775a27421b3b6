#pragma once

#include "engine/canvas/canvas_element.h"

#include <optional>
#include <vector>

namespace Engine
{

class Camera;

enum class CanvasMode
{
    Overlay,
    /// Like an overlay, but it knows the camera whose world it lies over.
    Camera,
    /// Its node stands in the world, and is drawn over it.
    World
};
DESCRIBE_ENUM(CanvasMode, Overlay, Camera, World);

struct ShownElement
{
    CanvasElement* Element = nullptr;
    Appearance Look;
};

/// The top of a tree of interface nodes. A screen canvas fills the screen and is at least 1080 by 1920 units, whatever
/// the screen's shape; the world positions of its nodes are screen pixels. Canvases are drawn by sorting order alone,
/// lowest first, and within one order in the order of the tree. A canvas inside another takes that one's mode, and only
/// matters for its own sorting order. A disabled canvas shows nothing.
class Canvas : public CanvasElement
{
public:
    static constexpr Vector2 ReferenceSize{1080, 1920};

    /// Unset, a nested canvas keeps the order of what it is in.
    std::optional<int> SortingOrder;
    /// Unset, the main camera.
    Handle<Camera> WorldCamera;

    static void Describe(auto& fields, auto& self) { fields("mode", self.mode)("order", self.SortingOrder); }

    CanvasMode Mode() const { return mode; }
    void SetMode(CanvasMode value);
    bool IsRoot() const;

    /// The outermost canvas on or above the node; null if there is none.
    static Canvas* RootOf(const Node& node);
    /// Screen pixels for each unit of a screen canvas.
    static float ScreenScale();
    static Projection ProjectionOf(const Node& node);

    /// Every enabled element of every canvas, back to front. World canvases are seen through `viewer` if it is given.
    static void CollectShown(std::vector<ShownElement>& shown, const Camera* viewer = nullptr);
    /// The topmost node that catches a touch there, or null.
    static Node* HitTest(Vector2 screenPoint);

    void Influence(Appearance& appearance) const override;

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    const Camera* Viewer() const;

    CanvasMode mode = CanvasMode::Overlay;
};

}
