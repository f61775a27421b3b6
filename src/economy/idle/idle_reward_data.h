#pragma once

#include "foundation/prelude.h"
#include "foundation/time/date_time.h"

namespace Fennowick
{
/// One city's bookmark for offline earnings.
struct IdleRewardData
{
    /// Idle time counts from here.
    DateTime LastActiveTime = DateTime::UtcNow();
    /// False while a computed reward still waits to be collected.
    bool IdleRewardClaimed = false;

    static void Describe(auto& fields, auto& self)
    {
        fields("lastActiveTime", self.LastActiveTime)("idleRewardClaimed", self.IdleRewardClaimed);
    }
};
} // namespace Fennowick
