#pragma once

#include "engine/canvas/sprite.h"
#include "engine/scene/node.h"

#include <array>
#include <optional>

namespace Engine
{

/// Where in its parent a rectangle hangs. `TopStretch` runs along the top edge, `StretchLeft` down the left one.
enum class Anchor
{
    TopLeft,
    Top,
    TopRight,
    TopStretch,
    Left,
    Center,
    Right,
    MiddleStretch,
    BottomLeft,
    Bottom,
    BottomRight,
    BottomStretch,
    StretchLeft,
    StretchCenter,
    StretchRight,
    Stretch
};
DESCRIBE_ENUM(Anchor, TopLeft, Top, TopRight, TopStretch, Left, Center, Right, MiddleStretch, BottomLeft, Bottom,
              BottomRight, BottomStretch, StretchLeft, StretchCenter, StretchRight, Stretch);

/// The rectangle of an interface node, in canvas units with y up. Its corners follow two anchors in the parent's
/// rectangle, and the node's position is its pivot. Changes take effect at once; moving the node moves the rectangle.
/// Only what layout groups and fitters decide waits for the frame's layout step.
class RectTransform : public Component
{
public:
    /// The short form that templates use, as `rect:`; docs/interface.md explains it.
    struct Placement
    {
        std::optional<Anchor> Preset;
        std::optional<Vector2> Size;
        Vector2 Offset{0};
        Insets Margin;
        std::optional<Vector2> Pivot;
        std::optional<Vector2> AnchorMin;
        std::optional<Vector2> AnchorMax;
        float MaxWidth = 0;
    };

    static void Describe(auto& fields, auto& self)
    {
        Placement p;
        fields("anchor", p.Preset)("size", p.Size)("offset", p.Offset)("margin", p.Margin)("pivot", p.Pivot);
        fields("anchorMin", p.AnchorMin)("anchorMax", p.AnchorMax)("maxWidth", p.MaxWidth);
        self.Adopt(p);
    }

    /// The node's rectangle. A node without one is given one that fills its parent.
    static RectTransform& Of(Node& node);
    static RectTransform& Of(const Component& component) { return Of(component.GetNode()); }

    void Place(const Placement& placement);

    Vector2 Size();
    /// Relative to the pivot.
    Rect LocalRect();
    /// Bottom left, top left, top right, bottom right. On a screen canvas, world positions are screen pixels.
    std::array<Vector3, 4> WorldCorners();
    /// The screen pixels it covers, on any kind of canvas.
    Rect ScreenRect();
    Vector2 ScreenToLocal(Vector2 screenPoint);
    bool ContainsScreenPoint(Vector2 screenPoint) { return LocalRect().Contains(ScreenToLocal(screenPoint)); }

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    Vector2 Pivot() const { return pivot; }
    /// The pivot's distance from its place between the anchors.
    Vector2 AnchoredPosition();
    /// How much larger it is than the space between its anchors.
    Vector2 SizeDelta() const { return sizeDelta; }
    /// The bottom left and top right corners' distances from their anchors.
    Vector2 OffsetMin() { return AnchoredPosition() - sizeDelta * pivot; }
    Vector2 OffsetMax() { return AnchoredPosition() + sizeDelta * (1.0f - pivot); }

    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetSize(Vector2 value);
    void SetOffsetMin(Vector2 value) { SetOffsets(value, OffsetMax()); }
    void SetOffsetMax(Vector2 value) { SetOffsets(OffsetMin(), value); }

    /// For layout: the size that its author asked for, which is 0 on an axis left open. Axis 0 is x.
    float OwnSize(int axis) const { return ownSize[axis]; }
    /// For layout: sets one axis, `start` being measured from the parent's left or top edge.
    void Drive(int axis, float start, float length);
    void DriveSize(int axis, float length);

    /// For the canvas on this node, when the screen or its mode has changed.
    void Reattach();

private:
    void WhenEnabled() override;
    void WhenParentChanged() override;

    void Adopt(const Placement& placement);
    void SetOffsets(Vector2 min, Vector2 max);
    void AskForSize(Vector2 value);
    /// Brings the fields up to date before they are read or changed.
    void Sync();
    void Resolve();
    Vector2 AnchorPoint() const;

    Vector2 anchorMin{0};
    Vector2 anchorMax{1};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition{0};
    Vector2 sizeDelta{0};
    Vector2 ownSize{0};
    float maxWidth = 0;

    bool attached = false;
    bool fillsScreen = false;
    RectTransform* parent = nullptr;
    /// What the last `Resolve` worked from and arrived at.
    Rect parentArea;
    Rect area;
    Vector2 placedAt{0};
};

}
