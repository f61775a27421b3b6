#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

#include <optional>

namespace Engine
{

/// Watches for one finger that is lifted well to the side of where it came down, wherever on the screen. It hears
/// nothing unless its owner calls `Update` every frame.
class SwipeRecognizer
{
public:
    /// With the finger's whole way in pixels, which is more than twice as wide as it is high.
    Event<Vector2> OnSwipe;
    /// As a share of the screen's width.
    float MinimumDistance = 0.1f;

    void Update();

private:
    std::optional<Vector2> start;
};

}
