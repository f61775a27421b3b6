#pragma once

#include "foundation/prelude.h"

#include <algorithm>

namespace Velmora::Mathfx
{
/// Eases from `start` to `end` as `value` goes from 0 to 1. Beyond 1 it turns
/// back.
inline Vector3 Hermite(Vector3 start, Vector3 end, float value)
{
    return start + (end - start) * std::clamp(value * value * (3 - 2 * value), 0.0f, 1.0f);
}
} // namespace Velmora::Mathfx
