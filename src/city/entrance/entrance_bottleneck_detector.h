#pragma once

#include "foundation/providers/time_provider.h"
#include "foundation/timers/unique_coroutine.h"

#include <limits>

namespace Fennowick
{

/// Turns the stream of guests turned away into a bottleneck that starts, and ends 20 seconds after its last start or
/// when the player upgrades the entrance. A start can be raised again while it lasts.
class EntranceBottleneckDetector : public Disposable
{
public:
    Event<> OnBottleneckStarted;
    Event<> OnBottleneckEnded;

    EntranceBottleneckDetector(ITimeProvider& timeProvider, ICoroutineRunner& runner);

    /// Ignored for 10 seconds after a start, unless a bottleneck has run out by itself since the last upgrade.
    void HandleBottleneckStart();
    void HandleBottleneckEnd();

private:
    void WhenDisposed() override { bottleneckRoutine.Stop(); }
    Routine EndInTime();

    ITimeProvider& timeProvider;
    float lastBottleneckTime = std::numeric_limits<float>::lowest();
    bool autoEnded = false;
    UniqueCoroutine bottleneckRoutine;
};

}
