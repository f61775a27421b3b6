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
    /// The local date on which the entry is due, as `DaysSinceBeginning` counts it, of the time that the clock stands
    /// for.
    int Day = 0;
    bool RewardCollected = false;

    static void Describe(auto& fields, auto& self) { fields("day", self.Day)("rewardCollected", self.RewardCollected); }

    /// The days of the calendar's years 1 to 9999.
    static void Mend(auto& mending, DailyRewardEntryData& self)
    {
        mending.Within("day", self.Day, 0, static_cast<int>(DateTime::MaxValue.Ticks() / TimeSpan::TicksPerDay));
    }
};

/// A calendar that gave way because the clock jumped over the end of a day that it had to claim: that day may have
/// gone by only because the clock ran ahead, and the calendar comes back if the clock is put right before its end.
struct LapsedDailyCalendar : Velmora::ClockLapse
{
    std::deque<DailyRewardEntryData> Entries;
    std::vector<ClockSettlement> DaysSettled;

    static void Describe(auto& fields, auto& self)
    {
        fields("entries", self.Entries)("daysSettled", self.DaysSettled);
        ClockLapse::Describe(fields, self);
    }

    static void Mend(auto& mending, LapsedDailyCalendar& self) { ClockLapse::Mend(mending, self); }
};

/// The daily reward calendar as the save keeps it.
struct DailyRewardData
{
    /// Entry models refer to their entry while later ones are appended.
    std::deque<DailyRewardEntryData> Entries;
    /// Local time, that the clock stood for.
    DateTime LastRewardDate;
    /// How the clock's put-rights have moved the last claim, and the entries' days, in whole days; earliest first.
    std::vector<ClockSettlement> ClaimSettled;
    std::vector<ClockSettlement> DaysSettled;
    /// Earliest first; none in an older save.
    std::vector<LapsedDailyCalendar> LapsedCalendars;
    /// Whether the days and the last claim count the time that the clock stands for, rather than what it shows when
    /// it has been set back; not so in an older save.
    bool CountsTimeStoodFor = false;

    static void Describe(auto& fields, auto& self)
    {
        fields("entries", self.Entries)("lastRewardDate", self.LastRewardDate)("claimSettled", self.ClaimSettled)(
            "daysSettled", self.DaysSettled)("lapsedCalendars", self.LapsedCalendars)("countsTimeStoodFor",
                                                                                      self.CountsTimeStoodFor);
    }

    /// A claim was made at the time that the clock stood for, which lies no further on than its latest reading.
    static void Mend(auto& mending, DailyRewardData& self)
    {
        Velmora::ClockLedger::MendLocalReading(mending, "lastRewardDate", self.LastRewardDate);
    }
};

}
