#pragma once

#include "foundation/prelude.h"
#include "foundation/time/date_time.h"

#include <vector>

namespace Velmora
{
/// What the game has seen of the device's clock, so that a schedule can tell a clock that was put right from one that
/// was set back. Everything up to `Latest` has been seen, but for the stretches that the clock jumped over while the
/// game was not looking. A clock that comes back into such a stretch is being put right: a time stored after it came
/// from the clock that ran ahead, and counts as now. A clock set back into time already seen changes nothing: what was
/// stored then waits for its time as it stands. All times are UTC.
struct ClockLedger
{
    /// A step forward longer than this is a jump over time that nobody saw; a shorter one is the clock running.
    static constexpr TimeSpan Jump = TimeSpan::FromTicks(60 * TimeSpan::TicksPerSecond);
    /// The stretches kept: the longest, and the one that the clock is in.
    static constexpr size_t MostStretches = 8;

    struct Stretch
    {
        DateTime From;
        DateTime To;

        bool Holds(DateTime time) const { return time >= From && time < To; }

        static void Describe(auto& fields, auto& self) { fields("from", self.From)("to", self.To); }
    };

    DateTime Latest;
    /// The last reading.
    DateTime Position;
    /// Unseen, apart from their starts; in time order.
    std::vector<Stretch> Unseen;

    /// Notes a reading of the clock.
    void See(DateTime now);
    /// How far `stored`, a past moment read from the clock, lies ahead of `now` because the clock has since been put
    /// right; zero when it is not ahead or when the clock was only set back. Sees `now` first.
    TimeSpan Overshoot(DateTime stored, DateTime now);
    bool IsUnseen(DateTime time) const;

private:
    /// Puts the stretches in time order and joins those that overlap.
    void Tidy();

public:
    static void Describe(auto& fields, auto& self)
    {
        fields("latest", self.Latest)("position", self.Position)("unseen", self.Unseen);
    }
};
} // namespace Velmora
