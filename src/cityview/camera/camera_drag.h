#pragma once

#include "engine/scene/node.h"
#include "foundation/timers/unique_coroutine.h"
#include "ui/widgets/camera_drag_interface.h"

#include <optional>

namespace Engine
{
class Camera;
struct Touch;
}

namespace Fennowick
{

class CameraBoundsManager;
struct CameraPosition;

/// The camera rig: it stands on the ground at the point that the camera looks at. One finger pans it, two zoom, and a
/// released pan coasts. The zoom is the camera's depth along its arm, and a larger one is nearer.
///
/// "Drag" is this component's enabled flag. While it is off the rig reads no input, but animations still move it.
class CameraDrag : public Component, public ICameraDrag
{
public:
    /// A pan or pinch never starts on something that lies on one of these layers.
    LayerMask BlockingLayer = Layers::MaskOf(Layers::UI);

    static void Describe(auto& fields, auto& self)
    {
        fields("camera", self.camera)("friction", self.friction)("minZoom", self.minZoom)("maxZoom", self.maxZoom);
    }

    void EnableDrag() override { SetEnabled(true); }
    void DisableDrag() override { SetEnabled(false); }

    Engine::Camera& Camera() const { return *camera; }
    float CurrentZoom() const;
    CameraBoundsManager* Bounds() const { return bounds.Get(); }
    void SetBounds(CameraBoundsManager& cityBounds);

    void SetPosition(Vector3 position, bool clamp);
    void MoveToInitialPosition() { SetPosition(initialPosition, true); }
    void SetZoom(float zoom, bool clamp);
    void ResetZoom() { SetZoom(startZoom, true); }

    /// The ground under a point of the screen.
    Vector3 GetTouchWorldPosition(Vector2 screenPoint) const;

    /// Without a zoom, the camera goes to that of the last pinch. Each of these replaces what was moving the rig.
    void AnimateToPosition(Vector3 position, std::optional<float> zoom, bool enableDragOnEnd, float duration);
    void AnimateToPosition(Vector3 position, bool enableDragOnEnd, float duration);
    /// A panel's point ends up in the upper part of the screen, a centred one in its middle. Drag is on afterwards.
    void FocusOnInterestPoint(const CameraPosition& point);
    /// Until drag is switched on again or the target goes.
    void FollowTarget(Handle<Node> target, float smoothTime);
    void StopAnimating(bool enableDrag);

    /// The same animation, for a caller that runs it and waits.
    Routine AnimateToPositionRoutine(Vector3 position, std::optional<float> zoom, bool enableDragOnEnd, float duration);

    static constexpr float FocusDuration = 0.3f; // seconds

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void Update() override;

    bool IsValid(const Touch& touch) const;
    void OnPress(Vector2 screenPoint);
    void Pan(Vector2 screenPoint);
    void OnRelease();
    void OnZoomStart(Vector2 first, Vector2 second);
    void Pinch(Vector2 first, Vector2 second);
    void OnZoomEnd();
    void Inertia();
    Vector3 Clamped(Vector3 position) const;
    Routine Follow(Handle<Node> target, float smoothTime);

    Handle<Engine::Camera> camera;
    float friction = 0.9f; // of the coasting speed, kept each frame
    float minZoom = 50;
    float maxZoom = 100;

    UniqueCoroutine animateCameraRoutine;
    Handle<CameraBoundsManager> bounds;
    Vector3 initialPosition{0};
    float startZoom = 0;
    Vector3 releaseVelocity{0};
    Vector3 dragOrigin{0};
    Vector3 lastDragPosition{0};
    float lastZoomPosition = 0;
    float lastZoomDistance = 0; // pixels squared
    bool zooming = false;
    bool dragging = false;
};

}
