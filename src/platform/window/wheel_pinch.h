#pragma once

#include "engine/core/math.h"

namespace Platform
{

/// Turns the mouse wheel into two fingers that spread or close around the pointer. The game zooms by the change of the
/// squared distance between the fingers over the screen's shorter side, so that is what each notch changes alike.
class WheelPinch
{
public:
    static constexpr float ZoomPerNotch = 5;

    /// Positive notches spread the fingers.
    void Turn(float notches, Engine::Vector2 pointer);
    /// Feeds this frame's part of the gesture.
    void Advance(float shorterSide);
    /// Takes the fingers off and forgets what was still to come.
    void Stop();

private:
    Engine::Vector2 Finger(int index) const;

    float waitingNotches = 0;
    Engine::Vector2 waitingCentre{0};
    Engine::Vector2 centre{0};
    float fromSquared = 0; // pixels squared
    float toSquared = 0;
    int frame = -1; // of the gesture; -1 between gestures
};

}
