#pragma once

#include "foundation/prelude.h"
#include "foundation/providers/date_time_provider.h"
#include "foundation/time/clock_ledger.h"
#include "foundation/time/date_time.h"

#include <vector>

namespace Fennowick
{
/// One city's bookmark for offline earnings: which time of the clock has been paid or played. What the clock jumped
/// over is the clock's to say (`IDateTimeProvider::Jumped`).
struct IdleRewardData
{
    /// Time up to here has been paid or played, but for `EarlierUnpaid`. It never moves back.
    DateTime LastActiveTime = DateTime::UtcNow();
    /// False while a computed reward still waits to be collected.
    bool IdleRewardClaimed = false;
    /// Where the player left, when that was before `LastActiveTime` (a clock set back, or put right from ahead); time
    /// away counts from here. Unset, it counts from `LastActiveTime`.
    DateTime AwayFrom;
    /// Stretches before `LastActiveTime` that were neither paid nor played: what the clock jumped over while the player
    /// played, and what an absence left beyond the maximum, which may be the clock run ahead. Time away in them is paid
    /// once it comes. In time order, the latest so many: forgetting one pays less, never twice.
    std::vector<Velmora::ClockLedger::Stretch> EarlierUnpaid;
    static constexpr size_t MostEarlierUnpaid = 64;
    /// Seconds away that the clock spent set back, in time already seen, and that were not paid: they may have passed
    /// for real. A jump in front of the player past the time used shows how much of them did, and is time away for as
    /// much (`AwayDue`). What time away pays meanwhile uses them up, so that nothing is paid twice.
    double AwayWhileBehind = 0;
    /// Seconds away that such a jump has shown to have passed: paid with the next time away past `LastActiveTime`.
    double AwayDue = 0;
    /// The time that the clock stood for when this was last used: the clock's reading then, and as much later as it was
    /// set back. Played on a clock set back, the time from here up to where it stands for was played as it stood for
    /// it, jumped over before or not. Unset, from the clock's reading.
    DateTime StoodFor;
    /// As older saves hold them: a stretch of the same kind kept apart, and whether time away counted from its start.
    DateTime UnpaidFrom;
    DateTime UnpaidTo;
    bool CountsInUnpaid = false;

    /// Seconds away by `clock` now: of the time since the player left, what was neither paid nor played.
    double SecondsAway(const Velmora::IDateTimeProvider& clock) const;
    /// Counts the time up to `now` (UTC) as used: played, but for what the clock jumped over meanwhile, or else paid,
    /// `paidSeconds` of it at its end. Played on a clock set back, it is played up to the time that the clock stands
    /// for: the clock comes forward over that without any time away.
    void Use(const Velmora::IDateTimeProvider& clock, DateTime now, bool played, double paidSeconds = 0);

    static void Describe(auto& fields, auto& self)
    {
        fields("lastActiveTime", self.LastActiveTime)("idleRewardClaimed", self.IdleRewardClaimed);
        fields("awayFrom", self.AwayFrom)("earlierUnpaid", self.EarlierUnpaid);
        fields("awayWhileBehind", self.AwayWhileBehind)("awayDue", self.AwayDue)("stoodFor", self.StoodFor);
        fields("unpaidFrom", self.UnpaidFrom)("unpaidTo", self.UnpaidTo)("countsInUnpaid", self.CountsInUnpaid);
    }

    /// Every moment here was read from the clock: one beyond every reading of it that the save holds reads as the
    /// latest of them, so that time away counts from there.
    static void Mend(auto& mending, IdleRewardData& self)
    {
        using Velmora::ClockLedger;
        ClockLedger::MendReading(mending, "lastActiveTime", self.LastActiveTime);
        ClockLedger::MendReading(mending, "awayFrom", self.AwayFrom);
        // No later than the latest reading: the clock stands for no time that it has not shown.
        ClockLedger::MendReading(mending, "stoodFor", self.StoodFor);
        for (size_t index = 0; index < self.EarlierUnpaid.size(); ++index)
        {
            const std::string entry = mending.Entry("earlierUnpaid", index);
            ClockLedger::MendReading(mending, entry + ".from", self.EarlierUnpaid[index].From);
            ClockLedger::MendReading(mending, entry + ".to", self.EarlierUnpaid[index].To);
        }
        ClockLedger::MendReading(mending, "unpaidFrom", self.UnpaidFrom);
        ClockLedger::MendReading(mending, "unpaidTo", self.UnpaidTo);
        // The game keeps the latest of them, in time order, and so does their reading.
        if (self.EarlierUnpaid.size() > MostEarlierUnpaid)
            std::ranges::stable_sort(self.EarlierUnpaid, {}, &ClockLedger::Stretch::From);
        mending.AtMostLastEntries("earlierUnpaid", self.EarlierUnpaid, MostEarlierUnpaid);
        mending.NotNegative("awayWhileBehind", self.AwayWhileBehind).NotNegative("awayDue", self.AwayDue);
    }
};
} // namespace Fennowick
