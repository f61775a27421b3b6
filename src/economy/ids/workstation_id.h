#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{
/// The places of a city that earn money: its entrance and five venue slots.
/// Every city has the same slots and shows its own sports in them.
enum class WorkstationId
{
    Invalid,
    Entrance,
    Workstation1,
    Workstation2,
    Workstation3,
    Workstation4,
    Workstation5,
};
DESCRIBE_ENUM(WorkstationId, Invalid, Entrance, Workstation1, Workstation2, Workstation3, Workstation4, Workstation5)
} // namespace Fennowick
