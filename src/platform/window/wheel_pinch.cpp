/*
 * Plays turns of the wheel as two-finger pinches. `Turn` only gathers notches; each `Advance` then
 * feeds one step of a gesture: fingers down, four moves, and a cancel on the sixth call, after
 * which the next gesture may begin.
 */
#include "platform/window/wheel_pinch.h"

#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

namespace Platform
{
using Engine::Input;

namespace
{

constexpr int FirstFinger = 1; // 0 is the mouse button
constexpr int MovingFrames = 4;
constexpr float MostNotches = 4;      // in one gesture, which keeps both fingers near the pointer
constexpr float ClosestDistance = 16; // pixels

}

void WheelPinch::Turn(float notches, Engine::Vector2 pointer)
{
    // Turns made during a gesture add up for the next one, and opposite turns cancel out.
    waitingNotches += notches;
    waitingCentre = pointer;
}

void WheelPinch::Advance(float shorterSide)
{
    if (frame == MovingFrames)
    {
        // Cancelled, not lifted: a turn of the wheel must never count as a tap.
        Input::FeedCancel();
        frame = -1;
    }
    else if (frame >= 0)
    {
        ++frame;
        for (const int index : {0, 1})
            Input::FeedFingerMove(FirstFinger + index, Finger(index));
    }
    else if (waitingNotches != 0)
    {
        // Ten waiting notches become gestures of 4, 4 and 2.
        const float notches = std::clamp(waitingNotches, -MostNotches, MostNotches);
        waitingNotches -= notches;
        centre = waitingCentre;
        fromSquared = ClosestDistance * ClosestDistance;
        toSquared = fromSquared + std::abs(notches) * ZoomPerNotch * shorterSide;
        // Turning back runs the same spread in reverse, so closing fingers end at
        // `ClosestDistance`.
        if (notches < 0)
            std::swap(fromSquared, toSquared);
        frame = 0;
        for (const int index : {0, 1})
            Input::FeedFingerDown(FirstFinger + index, Finger(index));
    }
}

void WheelPinch::Stop()
{
    if (frame >= 0)
        Input::FeedCancel();
    frame = -1;
    waitingNotches = 0;
}

Engine::Vector2 WheelPinch::Finger(int index) const
{
    // The squared distance moves evenly, not the distance: from 256 to 1024, frame 2 gives 640, so
    // the fingers stand about 25.3 pixels apart.
    const float distance = std::sqrt(std::lerp(fromSquared, toSquared, static_cast<float>(frame) / MovingFrames));
    return centre + Engine::Vector2(index == 0 ? -distance / 2 : distance / 2, 0);
}

}
