/*
 * Converts between a node's plane and screen pixels, and narrows the clip to a node's area.
 */
#include "engine/canvas/canvas_element.h"

namespace Engine
{

Vector2 Projection::ToLocal(Vector2 screen) const
{
    const glm::mat2 axes(XAxis, YAxis);
    if (std::abs(glm::determinant(axes)) < 1e-12f)
        return Vector2(1e9f);
    return glm::inverse(axes) * (screen - Origin);
}

Rect Projection::BoundsOf(const Rect& local) const
{
    const Vector2 centre = ToScreen(local.Center());
    // Absolute axes keep rotated or mirrored rectangles within the box.
    const Vector2 reach = (glm::abs(XAxis * local.Width) + glm::abs(YAxis * local.Height)) / 2.0f;
    return Rect::FromCorners(centre - reach, centre + reach);
}

void Appearance::ClipToArea()
{
    const Rect bounds = Plane.BoundsOf(Area);
    const Vector2 min = glm::max(Clip.Min(), bounds.Min());
    // Areas that do not overlap leave an empty clip, not a negative one.
    Clip = Rect::FromCorners(min, glm::max(min, glm::min(Clip.Max(), bounds.Max())));
}

RectTransform& CanvasElement::GetRect() const
{
    if (!rect)
        rect = &RectTransform::Of(*this);
    return *rect;
}

}
