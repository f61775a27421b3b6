#pragma once

#include "foundation/prelude.h"
#include "foundation/time/clock_ledger.h"
#include "foundation/time/date_time.h"

#include <vector>

namespace Fennowick
{
/// One city's bookmark for offline earnings.
struct IdleRewardData
{
    /// Idle time counts from here. It never moves back: time before it has been paid or played.
    DateTime LastActiveTime = DateTime::UtcNow();
    /// False while a computed reward still waits to be collected.
    bool IdleRewardClaimed = false;
    /// A stretch before `LastActiveTime` that was neither paid nor played: what a clock that ran ahead jumped over,
    /// or what an absence left beyond the maximum. A clock that comes back into it pays nothing for coming back, and
    /// from then on counts in it from `UnpaidFrom`, as it does beyond `LastActiveTime`.
    DateTime UnpaidFrom;
    DateTime UnpaidTo;
    /// Whether the clock has come back into the stretch.
    bool CountsInUnpaid = false;
    /// The stretches of that kind before it, as far as they were left unpaid, the longest few: a clock that ran ahead
    /// twice, or ran ahead and then stayed away past the maximum, is put right into the first. Coming back into one
    /// pays nothing, and makes it the stretch counted in.
    std::vector<Velmora::ClockLedger::Stretch> EarlierUnpaid;
    static constexpr size_t MostEarlierUnpaid = 8;

    bool InUnpaid(DateTime time) const { return time < LastActiveTime && time >= UnpaidFrom && time < UnpaidTo; }

    /// Seconds away by the clock at `now`; below zero while it shows time already paid or played, until that is over.
    double SecondsAway(DateTime now) const
    {
        if (InUnpaid(now))
            return CountsInUnpaid ? (now - UnpaidFrom).TotalSeconds() : 0;
        return (now - LastActiveTime).TotalSeconds();
    }

    static void Describe(auto& fields, auto& self)
    {
        fields("lastActiveTime", self.LastActiveTime)("idleRewardClaimed", self.IdleRewardClaimed);
        fields("unpaidFrom", self.UnpaidFrom)("unpaidTo", self.UnpaidTo)("countsInUnpaid", self.CountsInUnpaid);
        fields("earlierUnpaid", self.EarlierUnpaid);
    }

    static void Mend(auto& mending, IdleRewardData& self)
    {
        mending.AtMostEntries("earlierUnpaid", self.EarlierUnpaid, MostEarlierUnpaid);
    }
};
} // namespace Fennowick
