#pragma once

#include "engine/canvas/rect_transform.h"

namespace Engine
{

class Painter;

/// From a node's own plane to screen pixels.
struct Projection
{
    Vector2 Origin{0};
    Vector2 XAxis{1, 0};
    Vector2 YAxis{0, 1};

    Vector2 ToScreen(Vector2 local) const { return Origin + XAxis * local.x + YAxis * local.y; }
    /// Far outside everything when the plane has been scaled to nothing.
    Vector2 ToLocal(Vector2 screen) const;
    Rect BoundsOf(const Rect& local) const;

    bool operator==(const Projection&) const = default;
};

/// How a node appears, given everything above it.
struct Appearance
{
    Projection Plane;
    /// The node's rectangle, on its plane.
    Rect Area;
    /// The screen pixels outside which nothing shows or can be touched.
    Rect Clip;
    float Alpha = 1;
    int SortingOrder = 0;
    bool Hidden = false;
    bool Touchable = true;
    /// Applied to the picture only, in screen pixels: a pressed button looks smaller but is no harder to hit.
    float Zoom = 1;
    Vector2 Shift{0};

    void ClipToArea();

    bool operator==(const Appearance&) const = default;
};

/// A component that takes part in a canvas: it paints, catches touches, or changes how everything below it appears.
class CanvasElement : public Component
{
public:
    RectTransform& GetRect() const;

    /// Called also while the component is disabled.
    virtual void Influence(Appearance&) const {}
    virtual void Paint(Painter&) {}
    /// Whether a finger inside the node's rectangle lands here.
    virtual bool CatchesTouches() { return false; }

protected:
    /// Places the node before any creation hook looks at it.
    void WhenParentChanged() override { GetRect().LocalRect(); }

private:
    mutable RectTransform* rect = nullptr;
};

}
