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
DESCRIBE_ENUM(InterestPoint, ManagementCenterUI, EntranceUI, Workstation1UI, Workstation2UI, Workstation3UI, Workstation4UI, Workstation5UI, ManagementCenterCentered, EntranceCentered, Workstation1Centered, Workstation2Centered, Workstation3Centered, Workstation4Centered, Workstation5Centered, City)

}
