#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{

/// The colour schemes of the main panels.
enum class FullscreenUIColors
{
    Blue = 1,
    Green,
    Gray,
    Orange,
    PinkRed,
    Yellow,
    LightBlue,
    Pink,
    Purple,
    Turquoise,
    Red,
    NavyBlue,
};
DESCRIBE_ENUM(FullscreenUIColors, Blue, Green, Gray, Orange, PinkRed, Yellow, LightBlue, Pink, Purple, Turquoise, Red,
              NavyBlue)

} // namespace Fennowick
