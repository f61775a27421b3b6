#pragma once

#include "foundation/prelude.h"
#include "foundation/time/date_time.h"

namespace Velmora
{
/// What the game has seen of the device's clock, so that a schedule can tell a clock that was put right from one that
/// was set back. Everything up to `Latest` has been seen, but for one stretch that the clock jumped over while the
/// game was not looking (`GapFrom` to `GapTo`). A clock that comes back into that stretch is being put right: a time
/// stored after the stretch came from the clock that ran ahead, and counts as now. A clock set back into time already
/// seen changes nothing: what was stored then waits for its time as it stands. All times are UTC.
struct ClockLedger
{
    /// A step forward longer than this is a jump over time that nobody saw; a shorter one is the clock running.
    static constexpr TimeSpan Jump = TimeSpan::FromTicks(60 * TimeSpan::TicksPerSecond);

    DateTime Latest;
    DateTime GapFrom;
    DateTime GapTo;
    /// The last reading.
    DateTime Position;

    /// Notes a reading of the clock.
    void See(DateTime now);
    /// How far `stored`, a past moment read from the clock, lies ahead of `now` because the clock has since been put
    /// right; zero when it is not ahead or when the clock was only set back. Sees `now` first.
    TimeSpan Overshoot(DateTime stored, DateTime now);
    bool Unseen(DateTime time) const { return time >= GapFrom && time < GapTo; }

    static void Describe(auto& fields, auto& self)
    {
        fields("latest", self.Latest)("gapFrom", self.GapFrom)("gapTo", self.GapTo)("position", self.Position);
    }
};
} // namespace Velmora
