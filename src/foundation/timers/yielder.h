#pragma once

#include "foundation/prelude.h"

namespace Velmora
{

/// The shared waits of timer routines. Seconds are game time.
struct Yielder
{
    static const Engine::Wait Instant;
    static const Engine::Wait WaitHalfSecond;
    static const Engine::Wait WaitOneSecond;
    static const Engine::Wait WaitEndOfFrame;
    static const Engine::Wait WaitForPhysicsStep;

    /// Unlike a plain wait, these two end at once when there is nothing to wait for.
    static Routine Wait(float seconds);
    static Routine WaitFrames(int frames);
};

/// A wait that is made once and yielded many times.
struct CachedWaitForSeconds
{
    explicit CachedWaitForSeconds(float duration = 0) : Waiter(WaitForSeconds(duration)), Duration(duration) {}

    Wait Waiter;
    float Duration;
};

/// Made in frame F, this wait ends in frame F + frameCount + 1.
Wait WaitFrames(int frameCount);

}
