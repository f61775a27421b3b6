#pragma once

#include "engine/core/clock.h"

namespace Fennowick
{

/// Keeps a hasty second tap from accepting an offer twice.
class ClickCooldownController
{
public:
    static constexpr double CLICK_COOLDOWN = 1.5; // seconds of game time

    bool EnableClickCooldown = true;

    /// Whether the tap is to be acted on.
    bool HandleClick()
    {
        if (!EnableClickCooldown)
            return true;
        const double now = Engine::Time::GameTime();
        if (now < timeToNextClick)
            return false;
        timeToNextClick = now + CLICK_COOLDOWN;
        return true;
    }

private:
    double timeToNextClick = 0;
};

}
