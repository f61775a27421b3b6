/*
 * Defines the shared waits and the ways to wait for a number of seconds or frames.
 */
#include "foundation/timers/yielder.h"

#include "engine/core/clock.h"

namespace Velmora
{

// Set up at compile time, so other static objects can use these during their own construction.
constinit const Wait Yielder::Instant(Wait::Kind::GameSeconds, 0);
constinit const Wait Yielder::WaitHalfSecond(Wait::Kind::GameSeconds, 0.5f);
constinit const Wait Yielder::WaitOneSecond(Wait::Kind::GameSeconds, 1);
constinit const Wait Yielder::WaitEndOfFrame(Wait::Kind::EndOfFrame);
constinit const Wait Yielder::WaitForPhysicsStep(Wait::Kind::FixedStep);

Routine Yielder::Wait(float seconds)
{
    if (seconds > 0)
        co_yield WaitForSeconds(seconds);
}

Routine Yielder::WaitFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        co_yield NextFrame();
}

Wait WaitFrames(int frameCount)
{
    // The target is fixed when the wait is made, not when it is yielded. Made in frame 10 with a
    // count of 2, it holds through frame 12 and ends in 13.
    return WaitWhile([targetFrame = Time::FrameCount() + frameCount] { return Time::FrameCount() <= targetFrame; });
}

}
