/*
 * Moves the camera rig to a point of the open city and remembers enough to undo it. `FocusCamera`
 * stores the point and the rig's position, which the two restore methods read without changing, so
 * either can be repeated.
 */
#include "cityview/camera/ui_camera_movement.h"

#include "cityview/camera/camera_drag.h"
#include "cityview/camera/camera_position_database.h"
#include "cityview/scene/map_settings.h"

namespace Fennowick
{

void UICameraMovement::FocusCamera(InterestPoint point)
{
    interestPoint = point;
    // Read before `Focus` moves the rig; afterwards the place to return to would be lost.
    lastPosition = camera->GetNode().Position();
    Focus(point);
}

void UICameraMovement::RestoreLastPosition()
{
    // Panels also close while the session is being torn down.
    if (camera)
        camera->AnimateToPosition(lastPosition, true, CameraDrag::FocusDuration);
}

void UICameraMovement::RestoreCamera()
{
    // Ends a move still under way, so that it does not compete with the new focus.
    camera->StopAnimating(true);
    Focus(InterestPointExtensions::ToCentered(interestPoint));
}

void UICameraMovement::Focus(InterestPoint point)
{
    const MapSettings& settings = MapSettings::Load(city);
    camera->FocusOnInterestPoint(settings.CameraPositions.GetByInterestPoint(point));
}

}
