/*
 * Measures elements in local or world units, picks random points in them, and works out and plays
 * scroll movements. World sizes come from one helper that applies the node's scale, and the
 * single-edge functions read their value from the full set of extents. For scrolling, the position
 * is computed first and then handed to the routine, which moves the content frame by frame.
 */
#include "foundation/ui/rect_transform_extensions.h"

#include "engine/canvas/scroll_rect.h"
#include "engine/core/clock.h"
#include "foundation/util/random_utils.h"

namespace Velmora::RectTransformExtensions
{
namespace
{
Vector2 WorldSize(RectTransform& rect)
{
    const Vector2 size = rect.Size();
    // Scales width and height separately; the conversion to Vector2 drops the depth scale.
    return size * Vector2(rect.GetNode().WorldScale());
}
}

RectRelativeExtents GetRelativeExtents(RectTransform& rect, bool localPosition)
{
    const Vector2 size = localPosition ? rect.Size() : WorldSize(rect);
    const Vector2 pivot = rect.Pivot();
    // The pivot is a share of the size, measured from the bottom left. A 100 x 40 element with
    // pivot (0.5, 0.25) gives Upper 30, Lower 10, Right 50 and Left 50.
    return {size.y * (1 - pivot.y), size.y * pivot.y, size.x * (1 - pivot.x), size.x * pivot.x};
}

float GetTopExtent(RectTransform& rect, bool localPosition)
{
    return GetRelativeExtents(rect, localPosition).Upper;
}

float GetBottomExtent(RectTransform& rect, bool localPosition)
{
    return GetRelativeExtents(rect, localPosition).Lower;
}

float GetRightExtent(RectTransform& rect, bool localPosition)
{
    return GetRelativeExtents(rect, localPosition).Right;
}

float GetLeftExtent(RectTransform& rect, bool localPosition)
{
    return GetRelativeExtents(rect, localPosition).Left;
}

Vector3 GetBottomLeftWorldCorner(RectTransform& rect)
{
    // Corners run clockwise from the bottom left: 0 bottom left, 1 top left, 2 top right, 3 bottom
    // right.
    return rect.WorldCorners()[0];
}

Vector3 GetTopLeftWorldCorner(RectTransform& rect)
{
    return rect.WorldCorners()[1];
}

Vector3 GetTopRightWorldCorner(RectTransform& rect)
{
    return rect.WorldCorners()[2];
}

Vector3 GetBottomRightWorldCorner(RectTransform& rect)
{
    return rect.WorldCorners()[3];
}

Rect GetWorldRect(RectTransform& rect)
{
    const Vector3 corner = GetBottomLeftWorldCorner(rect);
    const Vector2 size = WorldSize(rect);
    return {corner.x, corner.y, size.x, size.y};
}

Rect ToScreenSpace(RectTransform& rect)
{
    const Vector2 size = WorldSize(rect);
    const Vector3 center = rect.GetNode().Position();
    // With a pivot at the left edge, x = 200 and width 100, this spans 150 to 250, whereas
    // GetWorldRect spans 200 to 300.
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

Vector2 GetRandomLocalPosition(RectTransform& rect)
{
    return GetRandomLocalPosition(rect.LocalRect());
}

Vector2 GetRandomLocalPosition(const Rect& rect)
{
    return VectorExtensions::RandomRange(rect.Min(), rect.Max());
}

Vector2 GetRandomAnchoredPosition(RectTransform& rect)
{
    return VectorExtensions::RandomRange(rect.AnchorMin(), rect.AnchorMax());
}
}

namespace Velmora::ScrollRectExtensions
{
Vector2 GetPositionToScroll(ScrollRect& scrollRect, const Node& target)
{
    const Node& view = scrollRect.GetNode();
    // Both points are taken into the view's own space, so their difference is free of the canvas
    // scale.
    const Vector3 content = view.InverseTransformPoint(scrollRect.Content().GetNode().Position());
    const Vector3 wanted = view.InverseTransformPoint(target.Position());
    // Content at y = 50 and a target at y = -250 give 300: raising the content by 250 lifts the
    // target to 0. An axis that does not scroll keeps the content's present value.
    return {scrollRect.Horizontal ? content.x - wanted.x : content.x,
            scrollRect.Vertical ? content.y - wanted.y : content.y};
}

Routine SmoothScrollRoutine(Handle<ScrollRect> scrollRect, Vector2 targetPosition, float scrollTime)
{
    // Both ends are local positions. They equal anchored positions only for content that is anchored at the view's
    // pivot.
    const Vector2 start = scrollRect->Content().GetNode().LocalPosition();
    const Vector2 anchoredStart = scrollRect->Content().AnchoredPosition();
    // The handle is tested again after every frame, as the view may be destroyed during the wait.
    // With a scrollTime of 0 the body never runs, so nothing is divided by zero and the content
    // stays put.
    for (float elapsed = 0; scrollRect && elapsed < scrollTime;)
    {
        elapsed += Time::DeltaTime();
        scrollRect->Content().SetAnchoredPosition(anchoredStart + (targetPosition - start) * (elapsed / scrollTime));
        co_yield NextFrame();
    }
}
}
