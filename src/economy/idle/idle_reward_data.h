#pragma once

#include "foundation/prelude.h"
#include "foundation/time/date_time.h"

namespace Fennowick
{
/// One city's bookmark for offline earnings.
struct IdleRewardData
{
    /// Idle time counts from here. It never moves back: time before it has been paid or played.
    DateTime LastActiveTime = DateTime::UtcNow();
    /// False while a computed reward still waits to be collected.
    bool IdleRewardClaimed = false;
    /// A stretch before `LastActiveTime` that was neither paid nor played: what a clock that ran ahead jumped over.
    /// A clock put right into it counts from its start.
    DateTime UnpaidFrom;
    DateTime UnpaidTo;

    /// Seconds away by the clock at `now`; below zero while it shows time already paid or played, until that is over.
    double SecondsAway(DateTime now) const
    {
        if (now < LastActiveTime && now >= UnpaidFrom && now < UnpaidTo)
            return (now - UnpaidFrom).TotalSeconds();
        return (now - LastActiveTime).TotalSeconds();
    }

    static void Describe(auto& fields, auto& self)
    {
        fields("lastActiveTime", self.LastActiveTime)("idleRewardClaimed", self.IdleRewardClaimed);
        fields("unpaidFrom", self.UnpaidFrom)("unpaidTo", self.UnpaidTo);
    }
};
} // namespace Fennowick
