/*
 * Keeps screen elements at the screen position of a pivot in the world. A manager raises one event
 * in its LateUpdate, and each enabled anchor answers by projecting its pivot, either live or from
 * a stored position, and by moving its node there or out of view. Two smaller components tie a
 * canvas or a node's rotation to the same camera.
 */
#include "ui/world/world_space_anchor.h"

#include "engine/canvas/canvas.h"
#include "engine/core/screen.h"
#include "foundation/pools/singleton_component.h"
#include "ui/ui_manager.h"

namespace Fennowick
{

REGISTER_COMPONENT(WorldSpaceAnchor);
REGISTER_COMPONENT(ScreenSpaceUI);
REGISTER_COMPONENT(WorldSpaceUI);

namespace
{

/// Moves all anchors at one moment of the frame, after the camera has.
class WorldSpaceAnchorManager : public SingletonComponent<WorldSpaceAnchorManager>
{
public:
    Event<> OnLateUpdate;

private:
    void LateUpdate() override { OnLateUpdate.Raise(); }
};

/// The rig's camera, also while another one draws the world.
Camera* SessionCamera()
{
    const UIManager* ui = UIManager::Current();
    return ui && ui->Camera ? ui->Camera.Get() : Camera::Main();
}

}

void WorldSpaceAnchor::WhenEnabled()
{
    // A camera that is already set is kept.
    if (!Camera)
        Camera = SessionCamera();
    TakeStaticPosition();
    everyFrame = WorldSpaceAnchorManager::Instance().OnLateUpdate.Subscribe([this] { FollowPivot(); });
}

void WorldSpaceAnchor::SetPivot(Node* value)
{
    if (!value)
    {
        Log::Warning("{} has no pivot, destroying ", GetNode().Name());
        // Passing null destroys the anchor's node, so the caller must not use the anchor
        // afterwards.
        return RemovePivot();
    }
    pivot = value;
    TakeStaticPosition();
}

void WorldSpaceAnchor::RemovePivot()
{
    pivot = nullptr;
    GetNode().Destroy();
}

void WorldSpaceAnchor::SetIsDynamicPivot(bool value)
{
    // Stored before the switch, so a pivot that becomes static stays where it is now, not where it
    // was when the anchor was enabled.
    TakeStaticPosition();
    isDynamicPivot = value;
}

void WorldSpaceAnchor::TakeStaticPosition()
{
    // Without a pivot the last stored position stays.
    if (pivot)
        staticPivotPosition = DynamicPivotPosition();
}

void WorldSpaceAnchor::FollowPivot()
{
    if (!pivot)
        return Log::Error("{} has no pivot!", GetNode().Name());
    if (!Camera)
        return;
    const Vector2 point = Camera->WorldToScreenPoint(isDynamicPivot ? DynamicPivotPosition() : staticPivotPosition);
    const bool isOut = IsOutOfBounds(point);
    GetNode().SetPosition(isOut ? outOfBounds : Vector3(point, 0));
    // Listeners hear only of a change, not of every frame spent outside.
    if (std::exchange(wasOutOfBounds, isOut) != isOut)
        OnOutOfScreenBounds.Raise(isOut);
}

bool WorldSpaceAnchor::IsOutOfBounds(Vector2 screenPoint) const
{
    const Rect area = RectTransform::Of(*this).LocalRect();
    const Vector2 scale = GetNode().WorldScale();
    const auto isBeyond = [&](int axis) {
        // The whole rectangle must have left the screen. On a width of 1000, an element reaching
        // from -50 to 50 at scale 1 is out beyond 1050 or below -50.
        return screenPoint[axis] + area.Min()[axis] * scale[axis] > Screen::Size()[axis] ||
               screenPoint[axis] + area.Max()[axis] * scale[axis] < 0;
    };
    // An axis whose culling is off never counts as out.
    return (horizontalCull && isBeyond(0)) || (verticalCull && isBeyond(1));
}

void ScreenSpaceUI::WhenCreated()
{
    GetNode().RequireComponent<Canvas>().WorldCamera = SessionCamera();
}

void WorldSpaceUI::WhenEnabled()
{
    // The rotation is copied once on enabling; a later turn of the camera is not followed here.
    if (const Camera* camera = SessionCamera())
        GetNode().SetRotation(camera->GetNode().Rotation());
}

}
