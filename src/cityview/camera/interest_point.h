#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{

/// Where the camera can be sent. The first seven frame an entity above its open panel, the centred ones put the same
/// entity in the middle of the screen, and `City` shows all of it.
enum class InterestPoint
{
    ManagementCenterUI = 0,
    EntranceUI,
    Workstation1UI,
    Workstation2UI,
    Workstation3UI,
    Workstation4UI,
    Workstation5UI,
    ManagementCenterCentered = 12,
    EntranceCentered,
    Workstation1Centered,
    Workstation2Centered,
    Workstation3Centered,
    Workstation4Centered,
    Workstation5Centered,
    City = 1000,
};
DESCRIBE_ENUM(InterestPoint, ManagementCenterUI, EntranceUI, Workstation1UI, Workstation2UI, Workstation3UI,
              Workstation4UI, Workstation5UI, ManagementCenterCentered, EntranceCentered, Workstation1Centered,
              Workstation2Centered, Workstation3Centered, Workstation4Centered, Workstation5Centered, City)

namespace InterestPointExtensions
{

inline bool IsCentered(InterestPoint point)
{
    return point >= InterestPoint::ManagementCenterCentered && point <= InterestPoint::Workstation5Centered;
}

/// Throws for a point that is not a panel's.
inline InterestPoint ToCentered(InterestPoint point)
{
    if (point < InterestPoint::ManagementCenterUI || point > InterestPoint::Workstation5UI)
        throw ArgumentError("Invalid InterestPoint");
    return static_cast<InterestPoint>(static_cast<int>(point) +
                                      static_cast<int>(InterestPoint::ManagementCenterCentered));
}

}
}
