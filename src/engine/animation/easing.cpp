/*
 * Turns plain progress into an eased share of the way, pinning both ends before a curve is chosen,
 * and finds an easing by its place in a table of names.
 */
#include "engine/animation/easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Engine
{

float Ease(Easing easing, float progress)
{
    if (progress <= 0 || progress >= 1)
        return std::clamp(progress, 0.0f, 1.0f);

    constexpr float Pi = std::numbers::pi_v<float>;
    constexpr float Overshoot = 1.7f; // goes about a tenth past the end
    const float rest = 1 - progress;
    switch (easing)
    {
    case Easing::Linear: break;
    // Holds the old value throughout; the jump comes from the clamp above once progress reaches 1.
    case Easing::Step: return 0;
    case Easing::Smooth: return progress * progress * (3 - 2 * progress);
    case Easing::In: return progress * progress;
    case Easing::Out: return 1 - rest * rest * rest;
    // Backs away first: at 0.5 this is 0.25 * (0.5 - 0.85), about -0.09.
    case Easing::InBack: return progress * progress * (progress - Overshoot * rest);
    case Easing::OutBack: return 1 - Ease(Easing::InBack, rest);
    // The cosine is zero at a progress of about 0.38, 0.65 and 0.85, so the curve touches 1 there
    // and falls back without passing it.
    case Easing::OutBounce: return 1 - rest * std::abs(std::cos(3.5f * Pi * progress * progress)) * std::sqrt(rest);
    case Easing::OutElastic: return 1 - rest * rest * rest * std::cos(5.5f * Pi * progress);
    }
    return progress;
}

std::optional<Easing> FindEasing(std::string_view name)
{
    // Must keep the order of the enumerators, since the index becomes the value: "outBack" at 6 is
    // Easing::OutBack.
    static constexpr std::array<std::string_view, 9> Names = {"linear", "step",    "smooth",    "in",        "out",
                                                              "inBack", "outBack", "outBounce", "outElastic"};
    const auto found = std::ranges::find(Names, name);
    if (found == Names.end())
        return std::nullopt;
    return static_cast<Easing>(found - Names.begin());
}

} // namespace Engine
