#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{

/// The timer of the production rounds of a venue or of one entrance queue.
class IRoundRunner : public Disposable
{
public:
    Event<> OnDisposed;
    /// Venues only: everyone the round waits for stands in the queue.
    Event<IRoundRunner&> OnRoundReadyToStart;
    /// With the round's duration in seconds, one frame after `StartRound`.
    Event<IRoundRunner&, float> OnRoundStarted;
    /// Not raised for a round that disposal cuts short.
    Event<IRoundRunner&> OnRoundEnded;

    /// A disabled runner starts nothing, but a running round goes on to its end.
    bool Enabled = true;

    virtual bool IsRunning() const = 0;
    virtual float RoundDuration() const = 0;
    /// May exceed the duration after a boost has run out.
    virtual float DurationLeft() const = 0;
    virtual bool CanStartRound() const = 0;
    /// Whether a round-time boost applies.
    virtual bool IsModifierActive() const = 0;
    virtual bool PrepareRound(bool waitGuestArrival) = 0;
    virtual bool StartRound() = 0;
};

}
