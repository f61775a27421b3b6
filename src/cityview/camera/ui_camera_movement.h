#pragma once

#include "cityview/camera/interest_point.h"
#include "economy/ids/map_id.h"
#include "foundation/prelude.h"

namespace Fennowick
{

class CameraDrag;

/// Takes the camera to a point of the open city for a panel, and back again.
class UICameraMovement
{
public:
    /// `city` is the open city, whose points these are.
    UICameraMovement(Handle<CameraDrag> camera, MapId city) : camera(std::move(camera)), city(city) {}

    void FocusCamera(InterestPoint point);
    /// Back to where the rig stood before the last focus, at the zoom of the last pinch.
    void RestoreLastPosition();
    /// To the centred form of the last point.
    void RestoreCamera();

private:
    void Focus(InterestPoint point);

    Handle<CameraDrag> camera;
    MapId city;
    InterestPoint interestPoint{};
    Vector3 lastPosition{0};
};

}
