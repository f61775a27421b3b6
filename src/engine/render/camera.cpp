/*
 * Picks the main camera and converts points between the world, the viewport and the screen. Rays
 * and projected points share the same half view, so they undo each other. Position, rotation and
 * screen size are read anew on each call.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

namespace Engine
{

REGISTER_COMPONENT(Camera);

Camera* Camera::Main()
{
    // Of equal depths, the first in the list wins.
    const auto last = std::ranges::max_element(AllEnabled(), {}, &Camera::Depth);
    return last == AllEnabled().end() ? nullptr : *last;
}

void Camera::ShowOnly(const std::vector<std::string>& layers)
{
    // No names means every layer; otherwise the mask starts clear and gathers the named ones.
    CullingMask = layers.empty() ? Layers::Everything : 0;
    for (const std::string& layer : layers)
        CullingMask |= Layers::MaskOf(layer);
}

Vector2 Camera::HalfView() const
{
    // A field of view of 90 degrees on a screen twice as wide as high gives (2, 1).
    return Vector2(Screen::Size().x / Screen::Size().y, 1) * std::tan(glm::radians(FieldOfView / 2));
}

Matrix4 Camera::View() const
{
    // The scale is fixed at one, so the node's own scale does not distort the view.
    return glm::inverse(ComposeMatrix(GetNode().Position(), GetNode().Rotation(), Vector3(1)));
}

Matrix4 Camera::Projection() const
{
    return glm::perspectiveLH_NO(glm::radians(FieldOfView), Screen::Size().x / Screen::Size().y, NearClip, FarClip);
}

Ray Camera::ScreenPointToRay(Vector2 point) const
{
    return ViewportPointToRay(point / Screen::Size());
}

Ray Camera::ViewportPointToRay(Vector2 point) const
{
    return {GetNode().Position(),
            GetNode().Rotation() * glm::normalize(Vector3((point * 2.0f - 1.0f) * HalfView(), 1))};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const
{
    const Vector3 seen = glm::inverse(GetNode().Rotation()) * (point - GetNode().Position());
    if (seen.z == 0)
        return Vector3(0);
    // With a half view of (1, 1), a point seen at (1, 0, 2) lands at (0.75, 0.5, 2). Behind the
    // camera z is negative and the picture is mirrored.
    return {Vector2(seen) / seen.z / HalfView() * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const
{
    return {Vector2(point) * Screen::Size(), point.z};
}
}
