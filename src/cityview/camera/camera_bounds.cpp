/*
 * Keeps an axis-aligned box and derives a city's box from two scene markers. Setting either marker
 * refreshes the box, so they can come in any order, but a marker that moves later needs a call to
 * RefreshBounds.
 */
#include "cityview/camera/camera_bounds.h"

namespace Fennowick
{

REGISTER_COMPONENT(CameraBoundsManager);

void CameraBounds::SetMinMax(Vector3 newMin, Vector3 newMax)
{
    min = newMin;
    max = newMax;
}

bool CameraBounds::Contains(Vector3 point) const
{
    // A point on the edge is inside.
    return point.x >= min.x && point.x <= max.x && point.z >= min.z && point.z <= max.z;
}

std::string CameraBounds::ToString() const
{
    return fmt::format("Min=({}, {}, {}), Max=({}, {}, {})", min.x, min.y, min.z, max.x, max.y, max.z);
}

void CameraBoundsManager::SetSafeBottom(Node* marker)
{
    safeBottom = marker;
    RefreshBounds();
}

void CameraBoundsManager::SetSafeTop(Node* marker)
{
    safeTop = marker;
    RefreshBounds();
}

void CameraBoundsManager::RefreshBounds()
{
    if (!safeBottom || !safeTop)
        return;
    // These are copies, so the swap in GetCorners does not move the markers.
    Vector3 bottomLeft = safeBottom->Position();
    Vector3 topRight = safeTop->Position();
    GetCorners(bottomLeft, topRight);
    safeArea.SetMinMax(bottomLeft, topRight);
}

void CameraBoundsManager::GetCorners(Vector3& bottomLeft, Vector3& topRight)
{
    // Clamping needs min to be no greater than max. Markers at x 8 and 3 become 3 and 8, while y
    // and z rely on how the markers are placed.
    if (topRight.x < bottomLeft.x)
        std::swap(bottomLeft.x, topRight.x);
}

}
