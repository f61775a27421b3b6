/*
 * Works out a node's rectangle from its anchors, pivot, anchored position and size delta within
 * the parent's rectangle, then writes the node's position and carries changes of size down to the
 * children. A change runs Sync, alters the fields and runs Resolve. Sync has to come first: it
 * takes in moves made directly on the node, which Resolve would otherwise overwrite. `placedAt`
 * links the two, holding the position last written. The parent is looked up on first use, through
 * Reattach.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/core/screen.h"

namespace Engine
{

REGISTER_COMPONENT(RectTransform);

RectTransform& RectTransform::Of(Node& node)
{
    RectTransform* rect = node.GetComponent<RectTransform>();
    return rect ? *rect : node.AddComponent<RectTransform>();
}

void RectTransform::Adopt(const Placement& placement)
{
    // Each pair is the lower and upper anchor on one axis, picked by preset % 4 here and preset /
    // 4 for the rows, so the order of Anchor matters. TopStretch is 3: column 3 and row 0 give
    // anchors (0, 1) and (1, 1).
    constexpr Vector2 columns[] = {{0, 0}, {0.5f, 0.5f}, {1, 1}, {0, 1}};
    constexpr Vector2 rows[] = {{1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 1}};
    const int preset = static_cast<int>(placement.Preset.value_or(placement.Size ? Anchor::Center : Anchor::Stretch));
    anchorMin = placement.AnchorMin.value_or(Vector2(columns[preset % 4].x, rows[preset / 4].x));
    // A lower anchor given alone serves as the upper one too, so the rectangle hangs from a point.
    anchorMax =
        placement.AnchorMax.value_or(placement.AnchorMin.value_or(Vector2(columns[preset % 4].y, rows[preset / 4].y)));
    const Vector2 middle = (anchorMin + anchorMax) / 2.0f;
    maxWidth = placement.MaxWidth;

    const Vector2 low(placement.Margin.Left, placement.Margin.Bottom);
    const Vector2 high(placement.Margin.Right, placement.Margin.Top);
    for (int axis = 0; axis < 2; ++axis)
    {
        const bool stretches = anchorMin[axis] != anchorMax[axis];
        const bool onEdge = middle[axis] == 0 || middle[axis] == 1;
        // Unless told otherwise, a rectangle hung on an edge has its pivot on that edge, so it
        // grows inwards.
        pivot[axis] = placement.Pivot ? (*placement.Pivot)[axis] : onEdge ? middle[axis] : 0.5f;
        ownSize[axis] = stretches ? 0 : placement.Size.value_or(Vector2(0))[axis];
        sizeDelta[axis] = stretches ? -low[axis] - high[axis] : ownSize[axis];
        const float side = stretches ? pivot[axis] : middle[axis];
        // Margins of 10 and 30 on a stretched axis with pivot 0.5 give a size delta of -40 and a
        // position of -10. In a parent 200 wide it runs from 10 to 170.
        anchoredPosition[axis] = placement.Offset[axis] + low[axis] * (1 - side) - high[axis] * side;
    }
}

void RectTransform::Place(const Placement& placement)
{
    Sync();
    Adopt(placement);
    Resolve();
    Layout::MarkDirty(GetNode());
}

void RectTransform::WhenEnabled()
{
    Sync();
    Layout::MarkDirty(GetNode());
}

void RectTransform::WhenParentChanged()
{
    Reattach();
}

void RectTransform::Reattach()
{
    Node& node = GetNode();
    const Canvas* canvas = node.GetComponent<Canvas>();
    const bool isRoot = canvas && canvas->IsRoot();
    const bool filledScreen = std::exchange(fillsScreen, isRoot && canvas->Mode() != CanvasMode::World);
    // Undoes the scale and position that Resolve gave the node while it filled the screen.
    if (filledScreen && !fillsScreen)
    {
        node.SetLocalScale(Vector3(1));
        node.SetLocalPosition(Vector3(0));
        placedAt = Vector2(0);
    }

    // Set before Sync, which would otherwise call back here without end.
    attached = true;
    Node* above = isRoot ? nullptr : node.Parent();
    const bool inInterface =
        above && (above->GetComponentInParent<RectTransform>() || above->GetComponentInParent<Canvas>());
    // Gives the node above a rectangle if it lacks one, so that the chain of parents has no gap.
    parent = inInterface ? &Of(*above) : nullptr;
    if (parent)
        parentArea = parent->LocalRect();
    if (node.Layer() == Layers::Default && (fillsScreen || (parent && above->Layer() == Layers::UI)))
        node.SetLayer(Layers::UI);
    // A node already moved from `placedAt` keeps its position, turned into an anchored one; that
    // needs the `parentArea` taken above.
    Sync();
    Resolve();
}

Vector2 RectTransform::AnchorPoint() const
{
    // Where the pivot would sit with no anchored position, measured from the parent's pivot.
    return parentArea.Min() + parentArea.Size() * glm::mix(anchorMin, anchorMax, pivot);
}

void RectTransform::Sync()
{
    if (!attached)
        return Reattach();
    const Vector2 position(GetNode().LocalPosition());
    if (parent && position != placedAt)
    {
        anchoredPosition = position - AnchorPoint();
        placedAt = position;
    }
}

void RectTransform::Resolve()
{
    Node& node = GetNode();
    Vector2 size = sizeDelta;
    if (fillsScreen)
    {
        const float scale = Canvas::ScreenScale();
        // In canvas units: a screen of 1920 by 1080 at scale 2 gives 960 by 540.
        size = Screen::Size() / scale;
        node.SetLocalScale(Vector3(scale));
        node.SetPosition(Vector3(Screen::Size() * pivot, 0));
    }
    else if (parent)
    {
        parentArea = parent->area;
        size += parentArea.Size() * (anchorMax - anchorMin);
        size.x = maxWidth > 0 ? std::min(size.x, maxWidth) : size.x;
        placedAt = AnchorPoint() + anchoredPosition;
        // Leaves the node alone when nothing moved, and keeps its z.
        if (placedAt != Vector2(node.LocalPosition()))
            node.SetLocalPosition(Vector3(placedAt, node.LocalPosition().z));
    }

    const Rect resolved{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    // The children depend only on this area, so when it is the same the walk down ends here.
    if (std::exchange(area, resolved) == resolved)
        return;
    for (Node* child : node.Children())
        if (auto* rect = child->GetComponent<RectTransform>(); rect && rect->parent == this)
        {
            // Takes in a child's own move while it still holds the parent area that the move was
            // made in.
            rect->Sync();
            rect->Resolve();
        }
    Layout::MarkResized(node);
}

Vector2 RectTransform::Size()
{
    return LocalRect().Size();
}

Rect RectTransform::LocalRect()
{
    // No Sync is needed once attached, as moving the node does not change a rectangle measured
    // from its pivot.
    if (!attached)
        Reattach();
    return area;
}

std::array<Vector3, 4> RectTransform::WorldCorners()
{
    const Rect local = LocalRect();
    const auto world = [this](float x, float y) { return GetNode().TransformPoint({x, y, 0}); };
    const Vector2 max = local.Max();
    return {world(local.X, local.Y), world(local.X, max.y), world(max.x, max.y), world(max.x, local.Y)};
}

Rect RectTransform::ScreenRect()
{
    const Rect local = LocalRect();
    return Canvas::ProjectionOf(GetNode()).BoundsOf(local);
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint)
{
    Sync();
    return Canvas::ProjectionOf(GetNode()).ToLocal(screenPoint);
}

Vector2 RectTransform::AnchoredPosition()
{
    Sync();
    return anchoredPosition;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    Sync();
    anchorMin = min;
    anchorMax = max;
    Resolve();
}

void RectTransform::SetPivot(Vector2 value)
{
    Sync();
    pivot = value;
    Resolve();
}

void RectTransform::SetAnchoredPosition(Vector2 value)
{
    Sync();
    anchoredPosition = value;
    Resolve();
}

void RectTransform::SetSizeDelta(Vector2 value)
{
    Sync();
    AskForSize(value);
}

void RectTransform::SetSize(Vector2 value)
{
    Sync();
    // Takes off what the anchors already span: 160 asked for across a parent of 200 gives a delta
    // of -40.
    AskForSize(value - parentArea.Size() * (anchorMax - anchorMin));
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max)
{
    // Does not Sync itself; both setters read the opposite offset first, and that does it.
    anchoredPosition = glm::mix(min, max, pivot);
    AskForSize(max - min);
}

void RectTransform::AskForSize(Vector2 value)
{
    sizeDelta = value;
    // Only sizes asked for here or in Adopt count as the author's own. Drive and DriveSize leave
    // them alone, so layout can still read them after setting a size.
    for (int axis = 0; axis < 2; ++axis)
        ownSize[axis] = anchorMin[axis] == anchorMax[axis] ? value[axis] : 0;
    Resolve();
    Layout::MarkDirty(GetNode());
}

void RectTransform::Drive(int axis, float start, float length)
{
    Sync();
    // Centres a limited rectangle in its slot: a length of 300 with a maximum of 200 moves the
    // start by 50.
    if (axis == 0 && maxWidth > 0 && length > maxWidth)
        start += (std::exchange(length, maxWidth) - maxWidth) / 2;
    // Pins x to the left edge (0) and y to the top edge (1), replacing the author's anchors on
    // that axis.
    anchorMin[axis] = anchorMax[axis] = static_cast<float>(axis);
    sizeDelta[axis] = length;
    // Y points up while `start` counts down from the top: start 10, length 40 and pivot 0.5 give
    // -30.
    anchoredPosition[axis] = axis == 0 ? start + length * pivot.x : -start - length * (1 - pivot.y);
    Resolve();
}

void RectTransform::DriveSize(int axis, float length)
{
    Sync();
    sizeDelta[axis] = length - parentArea.Size()[axis] * (anchorMax[axis] - anchorMin[axis]);
    Resolve();
}

}
