/*
 * Numbers the sports by position: only the first entry has an explicit value, and the others count
 * up from it, to 30 for `Wrestling`.
 */
#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{
/// The sports. The card catalog names them by these numbers.
enum class WorkstationVisualId
{
    // Negative yet valid, while `Invalid` is 0, so a test for numbers above 0 would miss the
    // entrance. A sport inserted midway shifts every later number away from the catalog's.
    Entrance = -1,
    Invalid,
    Athletics,
    Racing,
    Soccer,
    Swimming,
    Tennis,
    BeachSoccer,
    BeachVolley,
    Buggy,
    Sailing,
    Surf,
    Bobsled,
    Hockey,
    IceSkating,
    Skiing,
    Yukigassen,
    Climbing,
    Rafting,
    Skateboarding,
    Skydiving,
    Zorbing,
    Baseball,
    Basketball,
    Equestrianism,
    Football,
    Golf,
    Boxing,
    Fencing,
    KungFu,
    MMA,
    Wrestling,
};
DESCRIBE_ENUM(WorkstationVisualId, Entrance, Invalid, Athletics, Racing, Soccer, Swimming, Tennis, BeachSoccer,
              BeachVolley, Buggy, Sailing, Surf, Bobsled, Hockey, IceSkating, Skiing, Yukigassen, Climbing, Rafting,
              Skateboarding, Skydiving, Zorbing, Baseball, Basketball, Equestrianism, Football, Golf, Boxing, Fencing,
              KungFu, MMA, Wrestling)
} // namespace Fennowick
