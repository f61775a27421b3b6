/*
 * Turns reports of a bottleneck into start and end events, holding back quick repeats and ending a
 * long one by itself.
 */
#include "city/entrance/entrance_bottleneck_detector.h"

#include "foundation/timers/yielder.h"

namespace Fennowick
{

namespace
{

constexpr float BOTTLENECK_COOLDOWN = 10;     // seconds
constexpr float MAX_BOTTLENECK_DURATION = 20; // seconds

}

EntranceBottleneckDetector::EntranceBottleneckDetector(ITimeProvider& timeProvider, ICoroutineRunner& runner)
    : timeProvider(timeProvider), bottleneckRoutine(runner)
{
}

void EntranceBottleneckDetector::HandleBottleneckStart()
{
    // The cooldown counts from the last accepted start, not from its end: after one at 100 s,
    // another at 105 s is dropped.
    if (!autoEnded && timeProvider.Time() < lastBottleneckTime + BOTTLENECK_COOLDOWN)
        return;
    lastBottleneckTime = timeProvider.Time();
    bottleneckRoutine.Start(EndInTime());
    OnBottleneckStarted.Raise();
}

void EntranceBottleneckDetector::HandleBottleneckEnd()
{
    autoEnded = false;
    bottleneckRoutine.Stop();
    OnBottleneckEnded.Raise();
}

Routine EntranceBottleneckDetector::EndInTime()
{
    // Checked once a second, so the end can come slightly late.
    while (timeProvider.Time() < lastBottleneckTime + MAX_BOTTLENECK_DURATION)
        co_yield Yielder::WaitOneSecond;
    autoEnded = true;
    OnBottleneckEnded.Raise();
}

}
