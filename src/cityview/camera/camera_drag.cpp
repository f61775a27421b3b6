/*
 * Moves the camera rig from two sources: touches polled in Update, and coroutines that animate it
 * or follow a target. Both write the same node, and the enabled flag keeps them apart, since each
 * coroutine switches the component off before it moves anything. In Update the number of touches
 * picks the path: one finger pans, two pinch, and otherwise a released pan coasts. Pans and
 * coasting are clamped to the bounds and pinches to the zoom limits, but the coroutines go exactly
 * where they are told.
 */
#include "cityview/camera/camera_drag.h"

#include "cityview/camera/camera_bounds.h"
#include "cityview/camera/camera_input.h"
#include "cityview/camera/camera_position_database.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "foundation/ui/input_module.h"
#include "foundation/util/mathfx.h"

namespace Fennowick
{
namespace
{

const CameraTouchInputHandler touchInput;
const ICameraInputHandler& input = touchInput;

/// Where on the screen a panel's point of interest is shown.
constexpr Vector2 UpperCenter{0.5f, 0.8f};

float SquaredDistance(Vector2 a, Vector2 b)
{
    return glm::dot(a - b, a - b);
}

/// One step of a critically damped spring.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime)
{
    // The lower limit keeps a smoothTime of 0 from dividing by zero. The step is the exact
    // solution for a resting target, so a long frame stays stable. With smoothTime 0.5 the
    // stiffness is 4; from rest at 10 units away, 0.25 seconds give a push of 10 and a decay of
    // 0.37, which leaves about 7.4 units.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vector3 offset = current - target;
    const Vector3 push = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * push) * decay;
    return target + (offset + push) * decay;
}

/// Pulls the camera back on a very tall screen, which would otherwise show too narrow a strip of the city.
class AspectRatioCameraOffset : public Component
{
public:
    static void Describe(auto& fields, auto& self)
    {
        fields("triggerAspect", self.triggerAspect)("camPosOffset", self.camPosOffset);
    }

    // Height over width, so this holds for tall screens: 1080 by 2400 gives 2.22, above the
    // default of 1.8.
    bool IsUltraWide() const { return Screen::Size().y / Screen::Size().x > triggerAspect; }

private:
    void WhenCreated() override
    {
        if (IsUltraWide())
            GetNode().SetLocalPosition(GetNode().LocalPosition() + camPosOffset);
    }

    float triggerAspect = 1.8f;
    Vector3 camPosOffset{0};
};

}

REGISTER_COMPONENT(CameraDrag);
REGISTER_COMPONENT(AspectRatioCameraOffset);

void CameraDrag::WhenCreated()
{
    initialPosition = GetNode().Position();
    // ResetZoom returns to this zoom, and animations without a zoom of their own use it until the
    // first pinch.
    lastZoomPosition = startZoom = CurrentZoom();
    animateCameraRoutine.Setup(*this);
}

void CameraDrag::WhenEnabled()
{
    // An animation may have moved the rig while drag was off, so an earlier press or coast must
    // not carry on from the new place.
    dragOrigin = releaseVelocity = Vector3(0);
    dragging = false;
}

void CameraDrag::Update()
{
    const int count = input.TouchCount();
    // The count is tested first, so the second touch is asked for only when there is one.
    if (zooming && (count < 2 || input.IsTouchEnd(input.GetTouch(1))))
        OnZoomEnd();

    const Touch first = input.GetTouch(0);
    if (count == 1)
    {
        // The layer check is made only at the start, so a pan that began on the city goes on when
        // the finger slides over a panel.
        if (input.IsTouchStart(first) && IsValid(first))
            OnPress(first.Position);
        else if (dragging && input.IsTouching(first))
            Pan(first.Position);
    }
    else if (count == 2)
    {
        const Touch second = input.GetTouch(1);
        if (input.IsTouchStart(second) && IsValid(first) && IsValid(second))
            OnZoomStart(first.Position, second.Position);
        else if (zooming && input.IsTouching(first) && input.IsTouching(second))
            Pinch(first.Position, second.Position);
    }
    else
    {
        // Three or more fingers also lead here. While the first is still down, a pan in progress
        // is kept, and Inertia does nothing because the press zeroed the velocity.
        if (dragging && input.IsTouchEnd(first))
            OnRelease();
        Inertia();
    }
}

bool CameraDrag::IsValid(const Touch& touch) const
{
    bool pressed = false;
    bool released = false;
    const Handle<Node> under =
        EventSystems::VelmoraInputModule::Current().GetTouchEventData(touch, pressed, released).Entered;
    // A touch with nothing under it is valid.
    return !under || (Layers::MaskOf(under->Layer()) & BlockingLayer) == 0;
}

void CameraDrag::OnPress(Vector2 screenPoint)
{
    lastDragPosition = GetNode().Position();
    releaseVelocity = Vector3(0);
    dragOrigin = GetTouchWorldPosition(screenPoint);
    dragging = true;
}

void CameraDrag::Pan(Vector2 screenPoint)
{
    lastDragPosition = GetNode().Position();
    // Keeps the pressed ground point under the finger: if it was at x 10 and the finger is now
    // over x 12, the rig moves by -2.
    GetNode().SetPosition(Clamped(lastDragPosition + dragOrigin - GetTouchWorldPosition(screenPoint)));
}

void CameraDrag::OnRelease()
{
    // The last pan step becomes the coasting speed, without its height: 0.2 units in 0.02 seconds
    // is 10 units per second. If no time has passed, the velocity stays at the zero set by the
    // press.
    if (const float deltaTime = Time::DeltaTime(); deltaTime > 0)
        releaseVelocity = (GetNode().Position() - lastDragPosition) * Vector3(1, 0, 1) / deltaTime;
    dragging = false;
    dragOrigin = Vector3(0);
}

void CameraDrag::OnZoomStart(Vector2 first, Vector2 second)
{
    lastZoomDistance = SquaredDistance(first, second);
    zooming = true;
}

void CameraDrag::Pinch(Vector2 first, Vector2 second)
{
    // Taken anew at each step, because the window can be resized.
    const float zoomSensitivity = 1.0f / static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    const float distance = SquaredDistance(first, second);
    // The distances are squared, so equal finger travel counts for more when the fingers are far
    // apart. Going from 300 to 310 pixels adds 6100, which on a short side of 1000 pixels is 6.1
    // of zoom.
    SetZoom(CurrentZoom() + (distance - lastZoomDistance) * zoomSensitivity, true);
    // Read back after the clamp, so later animations return to a zoom that was really reached.
    lastZoomPosition = CurrentZoom();
    lastZoomDistance = distance;
}

void CameraDrag::OnZoomEnd()
{
    // Dragging ends too, so the finger that stays down does not pan from an outdated origin.
    // Panning again takes a new press.
    zooming = dragging = false;
}

void CameraDrag::Inertia()
{
    // Friction only shrinks the velocity, from 10 to 9 to 8.1, so this cut-off is what ends the
    // coast.
    if (SquaredLength(releaseVelocity) < 1e-10f)
        return;
    GetNode().SetPosition(Clamped(GetNode().Position() + releaseVelocity * Time::DeltaTime()));
    releaseVelocity *= friction;
}

Vector3 CameraDrag::Clamped(Vector3 position) const
{
    return bounds ? bounds->SafeArea().Clamp(position) : position;
}

float CameraDrag::CurrentZoom() const
{
    return camera->GetNode().LocalPosition().z;
}

void CameraDrag::SetBounds(CameraBoundsManager& cityBounds)
{
    bounds = cityBounds;
    cityBounds.RefreshBounds();
}

void CameraDrag::SetPosition(Vector3 position, bool clamp)
{
    GetNode().SetPosition(clamp ? Clamped(position) : position);
    // A rig that is placed somewhere must not coast away from there.
    releaseVelocity = Vector3(0);
}

void CameraDrag::SetZoom(float zoom, bool clamp)
{
    camera->GetNode().SetLocalPosition({0, 0, clamp ? std::clamp(zoom, minZoom, maxZoom) : zoom});
}

Vector3 CameraDrag::GetTouchWorldPosition(Vector2 screenPoint) const
{
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    // Finds where the ray meets the ground at y 0: from a height of 60 with a direction y of -0.6,
    // the distance is 100. A level ray, or one that points away from the ground, falls back to the
    // rig's own position.
    const float distance = std::abs(ray.Direction.y) < 1e-6f ? 0 : -ray.Origin.y / ray.Direction.y;
    return distance > 0 ? ray.GetPoint(distance) * Vector3(1, 0, 1) : GetNode().Position();
}

void CameraDrag::FocusOnInterestPoint(const CameraPosition& point)
{
    if (InterestPointExtensions::IsCentered(point.Id))
        return AnimateToPosition(point.Position, true, FocusDuration);

    // The offset is measured at the start zoom, and the current zoom is then put back unclamped,
    // as an animation may have left it outside the limits. With the rig at z 0, the upper spot
    // showing z 30 and the point at z 50, the rig goes to z 20.
    const float zoom = CurrentZoom();
    ResetZoom();
    const Vector3 shownAbovePanel = GetTouchWorldPosition(UpperCenter * Screen::Size());
    SetZoom(zoom, false);
    AnimateToPosition(point.Position + GetNode().Position() - shownAbovePanel, point.ZoomDistance, true, FocusDuration);
}

void CameraDrag::AnimateToPosition(Vector3 position, bool enableDragOnEnd, float duration)
{
    AnimateToPosition(position, std::nullopt, enableDragOnEnd, duration);
}

void CameraDrag::AnimateToPosition(Vector3 position, std::optional<float> zoom, bool enableDragOnEnd, float duration)
{
    if (GetNode().IsActiveInHierarchy())
        animateCameraRoutine.Start(AnimateToPositionRoutine(position, zoom, enableDragOnEnd, duration));
    else
        SetPosition(position, false);
}

Routine CameraDrag::AnimateToPositionRoutine(Vector3 position, std::optional<float> zoom, bool enableDragOnEnd,
                                             float duration)
{
    // Another runner may run this, and outlive the rig.
    const Handle<CameraDrag> rig = this;
    SetEnabled(false);
    const Vector3 start = GetNode().Position();
    const Vector3 cameraStart = camera->GetNode().LocalPosition();
    const float targetZoom = zoom.value_or(lastZoomPosition);
    // A duration of 0 skips the loop, and with it the division by duration, and goes straight to
    // the final pose.
    for (float t = 0; t < 1 && duration > 0;)
    {
        GetNode().SetPosition(Mathfx::Hermite(start, position, t));
        camera->GetNode().SetLocalPosition(Mathfx::Hermite(cameraStart, Vector3(0, 0, targetZoom), t));
        t += Time::DeltaTime() / duration;
        co_yield NextFrame();
        if (!rig)
            co_return;
    }
    // The loop ends once t reaches 1 without drawing that pose, so the exact end is set here.
    GetNode().SetPosition(position);
    SetZoom(targetZoom, false);
    SetEnabled(enableDragOnEnd);
}

void CameraDrag::FollowTarget(Handle<Node> target, float smoothTime)
{
    animateCameraRoutine.Start(Follow(std::move(target), smoothTime));
}

Routine CameraDrag::Follow(Handle<Node> target, float smoothTime)
{
    Vector3 velocity(0);
    // This must come before the loop, which takes an enabled rig as its signal to stop.
    SetEnabled(false);
    for (;;)
    {
        co_yield WaitForEndOfFrame();
        if (IsEnabled() || !target)
            co_return;
        GetNode().SetPosition(
            SmoothDamp(GetNode().Position(), target->Position(), velocity, smoothTime, Time::DeltaTime()));
    }
}

void CameraDrag::StopAnimating(bool enableDrag)
{
    // A stopped animation never reaches its own closing SetEnabled, so the drag state is set here.
    SetEnabled(enableDrag);
    animateCameraRoutine.Stop();
}

}
