#pragma once

#include <optional>
#include <string_view>

namespace Engine
{

/// How a value travels from one key to the next.
enum class Easing
{
    Linear,
    Step,
    Smooth,
    In,
    Out,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

/// Maps progress from 0 to 1 onto a share of the way, also from 0 to 1; some
/// easings overshoot in between.
float Ease(Easing easing, float progress);

/// By its name in content: "linear", "outBack".
std::optional<Easing> FindEasing(std::string_view name);

} // namespace Engine
