#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{

/// Green buys, grey cannot, yellow costs hard currency, and light blue is
/// everything else.
enum class ButtonColors
{
    Green = 1,
    LightBlue,
    Gray,
    Yellow,
};
DESCRIBE_ENUM(ButtonColors, Green, LightBlue, Gray, Yellow)

} // namespace Fennowick
