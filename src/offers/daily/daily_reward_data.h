#pragma once

#include "foundation/prelude.h"
#include "foundation/providers/date_time_provider.h"
#include "foundation/time/date_time.h"

#include <deque>
#include <vector>

namespace Fennowick
{

struct DailyRewardEntryData
{
    /// The local date on which the entry is due, as `DaysSinceBeginning` counts it.
    int Day = 0;
    bool RewardCollected = false;

    static void Describe(auto& fields, auto& self) { fields("day", self.Day)("rewardCollected", self.RewardCollected); }

    /// The days of the calendar's years 1 to 9999.
    static void Mend(auto& mending, DailyRewardEntryData& self)
    {
        mending.Within("day", self.Day, 0, static_cast<int>(DateTime::MaxValue.Ticks() / TimeSpan::TicksPerDay));
    }
};

/// The daily reward calendar as the save keeps it.
struct DailyRewardData
{
    /// Entry models refer to their entry while later ones are appended.
    std::deque<DailyRewardEntryData> Entries;
    /// Local time.
    DateTime LastRewardDate;
    /// How the clock's put-rights have moved the last claim, and the entries' days, in whole days; earliest first.
    std::vector<ClockSettlement> ClaimSettled;
    std::vector<ClockSettlement> DaysSettled;

    static void Describe(auto& fields, auto& self)
    {
        fields("entries", self.Entries)("lastRewardDate", self.LastRewardDate)("claimSettled", self.ClaimSettled)(
            "daysSettled", self.DaysSettled);
    }

    /// A claim was made at a reading of the clock.
    static void Mend(auto& mending, DailyRewardData& self)
    {
        Velmora::ClockLedger::MendLocalReading(mending, "lastRewardDate", self.LastRewardDate);
    }
};

}
