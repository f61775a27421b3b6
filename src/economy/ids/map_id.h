#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{
/// The cities, in the order of play. The numbers are saved, and name each
/// city's scene, wallet and texts.
enum class MapId
{
    Invalid = -1,
    Map0,
    Map1,
    Map2,
    Map3,
    Map4,
    Map5,
};
DESCRIBE_ENUM(MapId, Invalid, Map0, Map1, Map2, Map3, Map4, Map5)
} // namespace Fennowick
