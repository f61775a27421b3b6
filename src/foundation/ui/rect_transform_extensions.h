#pragma once

#include "engine/canvas/rect_transform.h"
#include "foundation/prelude.h"

namespace Engine
{
class ScrollRect;
}

namespace Velmora
{
/// The distances from an element's pivot to its four edges.
struct RectRelativeExtents
{
    float Upper = 0;
    float Lower = 0;
    float Right = 0;
    float Left = 0;
};

/// Extents are in world units, which on a screen canvas are pixels; with `localPosition` they are in the element's own.
namespace RectTransformExtensions
{
RectRelativeExtents GetRelativeExtents(RectTransform& rect, bool localPosition = false);
float GetTopExtent(RectTransform& rect, bool localPosition = false);
float GetBottomExtent(RectTransform& rect, bool localPosition = false);
float GetRightExtent(RectTransform& rect, bool localPosition = false);
float GetLeftExtent(RectTransform& rect, bool localPosition = false);

Vector3 GetTopLeftWorldCorner(RectTransform& rect);
Vector3 GetTopRightWorldCorner(RectTransform& rect);
Vector3 GetBottomLeftWorldCorner(RectTransform& rect);
Vector3 GetBottomRightWorldCorner(RectTransform& rect);

Rect GetWorldRect(RectTransform& rect);
/// Of the same size, but centred on the element's position wherever its pivot is.
Rect ToScreenSpace(RectTransform& rect);

Vector2 GetRandomLocalPosition(RectTransform& rect);
Vector2 GetRandomLocalPosition(const Rect& rect);
/// A point between the element's two anchors, as shares of its parent.
Vector2 GetRandomAnchoredPosition(RectTransform& rect);
}

namespace ScrollRectExtensions
{
/// The position of the content that brings `target` to the scroll view's origin.
Vector2 GetPositionToScroll(ScrollRect& scrollRect, const Node& target);
/// Moves the content there at an even pace, in seconds of game time. The last step may overshoot by part of a frame.
Routine SmoothScrollRoutine(Handle<ScrollRect> scrollRect, Vector2 targetPosition, float scrollTime);
}
} // namespace Velmora
