#include "foundation/time/clock_ledger.h"

#include "engine/core/record.h"
#include "foundation/providers/date_time_provider.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace Velmora;

namespace
{
TEST(ClockLedger, SettlesOnlyWhatWasStoredWhileTheClockRanAheadOfTimeNobodySaw)
{
    const DateTime start(2026, 3, 2, 12);
    constexpr double day = 86400;
    struct Case
    {
        const char* Name;
        /// The readings, in seconds after the start, before the stored moment is looked at.
        std::vector<double> Readings;
        double Stored;
        double Settled;
    };
    const Case cases[] = {
        {"not ahead", {0, 30}, 10, 10},
        {"set back into time seen", {0, 30, 60, 90, 45}, 90, 90},
        {"ahead, then set back past where it jumped from", {0, 30, 60, 90, 3600, 45}, 3600, 90},
        {"set back into the time it was closed", {0, 30, 3600, 60}, 3600, 60},
        {"set back before the first reading", {0, 30, -day}, 30, 30},
        {"ahead, then set back before the first reading", {0, 3600, -day}, 3600, 0},
        {"put right after a jump", {0, 30, 3650 * day, 60}, 3650 * day, 60},
        {"put right a day later", {0, 3650 * day, day}, 3650 * day, day},
        {"lived in, then set back within it", {0, 3650 * day, day, day + 30, day + 60, day + 30}, day + 60, day + 60},
        {"jumped again, from the stretch", {0, 3650 * day, day, 7300 * day, 2 * day}, 7300 * day, 2 * day},
        {"jumped again and put right into that", {0, 3650 * day, day, 7300 * day, 3651 * day}, 7300 * day, 3651 * day},
        {"a save that never kept count", {0}, 3650 * day, 0},
        {"set back, then ahead into the stretch", {0, 3650 * day, -day, 3600 * day, day}, 3600 * day, day},
        {"put right in two steps, lived in between",
         {0, 30, 3650 * day, 1825 * day, 1825 * day + 30},
         1825 * day + 30,
         1825 * day + 30},
        {"put right in two steps, and the second counts too",
         {0, 30, 3650 * day, 1825 * day, 1825 * day + 30, 60},
         1825 * day + 30,
         60},
        {"put right in three steps", {0, 3650 * day, 2000 * day, 1000 * day, day}, 2000 * day, day},
    };
    for (const Case& each : cases)
    {
        ClockLedger ledger;
        for (const double reading : each.Readings)
            ledger.See(start.AddSeconds(reading));
        const DateTime now = start.AddSeconds(each.Readings.back());
        const DateTime stored = start.AddSeconds(each.Stored);
        EXPECT_EQ(stored - ledger.Overshoot(stored, now), start.AddSeconds(each.Settled)) << each.Name;
    }
}

TEST(ClockLedger, KnowsWhereTheClockLastCameDownToAndHasGoneOnlyForwardFrom)
{
    // Running or jumping ahead, in front of the player or away, the clock goes forward; put right or set back, it comes
    // down, however little. A count that was never given a reading knows none.
    const DateTime start(2026, 3, 2, 12);
    constexpr double day = 86400;
    struct Case
    {
        const char* Name;
        /// The readings, in seconds after the start, and whether each came as the player came back.
        std::vector<std::pair<double, bool>> Readings;
        double From;
    };
    const Case cases[] = {
        {"running", {{0, false}, {1, false}, {2, false}}, 0},
        {"jumps ahead, in front of the player and away", {{0, false}, {300, false}, {302, false}, {day, true}}, 0},
        {"put right", {{0, false}, {3650 * day, false}, {30, false}, {31, false}, {day, false}}, 30},
        {"set back into time seen", {{0, false}, {600, false}, {601, false}, {100, true}, {day, true}}, 100},
        {"a second back", {{0, false}, {600, false}, {599, false}, {600, false}}, 599},
    };
    for (const Case& each : cases)
    {
        ClockLedger ledger;
        EXPECT_EQ(ledger.RanOnFrom, DateTime::MaxValue);
        for (const auto& [reading, away] : each.Readings)
            ledger.See(start.AddSeconds(reading), away);
        EXPECT_EQ(ledger.RanOnFrom, start.AddSeconds(each.From)) << each.Name;
    }
}

TEST(ClockLedger, KnowsHowFarTheClockHasRunOnAsTimeDoes)
{
    // Running as time does, or a little faster, the clock moves on, and so over what it ran while the player was away.
    // Running slower than time, or standing still, it falls behind what it lived. Jumped ahead, in front of the player
    // or away, put right into the jump, part of the way or all of it, or set back into time seen, it is not the one to
    // count from either: what it shows there may be ahead, or is behind.
    const DateTime start(2026, 3, 2, 12);
    struct Reading
    {
        double Clock;
        /// The steady clock, while the game runs; none as the player comes back.
        std::optional<double> Steady;
    };
    struct Case
    {
        const char* Name;
        std::vector<Reading> Readings;
        double At, Lived;
    };
    const Case cases[] = {
        {"running", {{0, 0}, {1, 1}, {2, 2}}, 2, 2},
        {"running a little faster than time", {{0, 0}, {1, 1}, {2.3, 2}}, 2.3, 2.3},
        {"running a little faster than time for long", {{0, 0}, {1, 1}, {2.3, 2}, {3.6, 3}, {4.9, 4}}, 2.3, 2.3},
        {"running slower than time", {{0, 0}, {1, 1}, {2, 3}, {3, 5}}, 1, 1},
        {"standing still", {{0, 0}, {1, 1}, {1, 61}, {1, 3601}}, 1, 1},
        {"standing still for an hour, then put right", {{0, 0}, {1, 1}, {1, 3601}, {3601, 3602}}, 3601, 3601},
        {"a second in the background", {{0, 0}, {1, 1}, {31, {}}}, 31, 1},
        {"ten minutes ahead, and running there", {{0, 0}, {1, 1}, {601, 2}, {602, 3}, {603, 4}}, 1, 1},
        {"an hour away", {{0, 0}, {1, 1}, {3601, {}}, {3602, 2}, {3603, 3}}, 1, 1},
        {"put right half way", {{0, 0}, {1, 1}, {601, 2}, {602, 3}, {302, 4}, {303, 5}, {304, 6}}, 1, 1},
        {"put right", {{0, 0}, {1, 1}, {601, 2}, {602, 3}, {4, 4}, {5, 5}}, 1, 1},
        {"put right below the time that passed", {{0, 0}, {1, 1}, {601, 2}, {602, 3}, {2, 4}, {3, 5}}, 1, 1},
        {"set back into time seen", {{0, 0}, {600, 600}, {100, 601}, {101, 602}}, 600, 600},
    };
    for (const Case& each : cases)
    {
        ClockLedger ledger;
        for (const Reading& reading : each.Readings)
            ledger.See(start.AddSeconds(reading.Clock), !reading.Steady,
                       reading.Steady ? std::optional(TimeSpan::FromSeconds(*reading.Steady)) : std::nullopt);
        EXPECT_EQ(ledger.RightAt, start.AddSeconds(each.At)) << each.Name;
        EXPECT_EQ(ledger.LivedAtRight.TotalSeconds(), each.Lived) << each.Name;
    }
    // A record whose reading had lived more than the clock has in all tells nothing: it is found again.
    ClockLedger ledger;
    ledger.See(start, false, TimeSpan{});
    ledger.See(start.AddSeconds(1), false, TimeSpan::FromSeconds(1));
    ledger.LivedAtRight = TimeSpan::FromSeconds(1.6);
    ledger.See(start.AddSeconds(2), false, TimeSpan::FromSeconds(2));
    EXPECT_EQ(ledger.RightAt, start.AddSeconds(2));
    EXPECT_EQ(ledger.LivedAtRight.TotalSeconds(), 2);
}

TEST(ClockLedger, AClockThatFallsBehindTheTimeThatPassesIsBehindByAsMuch)
{
    // Standing still, or running at half the speed of time, in front of the player: once it has fallen behind by more
    // than a jump, the clock is behind, as one set back is, and falls further behind as it runs slow. Brought forward
    // again by as much, it has made up for that: nothing was jumped over. Less than a jump behind, it only runs slow,
    // and what it falls behind adds up across trips away.
    const DateTime start(2026, 3, 2, 12);
    struct Case
    {
        const char* Name;
        /// The readings: the clock and the steady clock, in seconds after the start.
        std::vector<std::pair<double, double>> Readings;
        double Behind;
        /// Whether the time that passed while it stood still, half an hour in, was jumped over: it never was.
        bool AskJumped = true;
    };
    std::vector<std::pair<double, double>> halfSpeed{{0, 0}};
    for (int step = 1; step <= 10; ++step)
        halfSpeed.push_back({30.0 * step, 60.0 * step});
    const Case cases[] = {
        {"standing still for an hour", {{0, 0}, {1, 1}, {1, 3601}}, 3600},
        {"standing still for less than a jump", {{0, 0}, {1, 1}, {1, 60}}, 0, false},
        {"at half the speed of time", halfSpeed, 300, false},
        {"standing still for an hour, then brought forward by as much", {{0, 0}, {1, 1}, {1, 3601}, {3601, 3602}}, 0},
        // Forty seconds at a time, with a trip away after each: a negative steady reading stands for the trip.
        {"standing still forty seconds at a time between trips away",
         {{0, 0}, {1, 1}, {1, 41}, {1, -1}, {1, 50}, {1, 90}, {1, -1}, {1, 100}, {1, 140}},
         120,
         false},
    };
    for (const Case& each : cases)
    {
        ClockLedger ledger;
        for (const auto& [clock, steady] : each.Readings)
            ledger.See(start.AddSeconds(clock), steady < 0,
                       steady < 0 ? std::nullopt : std::optional(TimeSpan::FromSeconds(steady)));
        EXPECT_NEAR(ledger.Behind.TotalSeconds(), each.Behind, 0.001) << each.Name;
        if (each.AskJumped)
        {
            EXPECT_FALSE(ledger.IsUnseen(start.AddSeconds(1800))) << each.Name;
        }
    }
}

TEST(ClockLedger, ForgetsNoJumpHoweverMany)
{
    // A clock sent ahead a year at a time, lived in for a while after each jump, and then put right: every stretch that
    // it jumped over still counts as unseen, the first as well as the last.
    const DateTime start(2026, 3, 2, 12);
    constexpr double year = 365 * 86400.0;
    for (const int jumps : {9, 64, 65, 200})
    {
        ClockLedger ledger;
        ledger.See(start);
        ledger.See(start.AddSeconds(30));
        for (int jump = 1; jump <= jumps; ++jump)
        {
            ledger.See(start.AddSeconds(jump * year));
            ledger.See(start.AddSeconds(jump * year + 30));
        }
        EXPECT_LE(ledger.Unseen.size(), ClockLedger::MostStretches) << jumps;
        // Stored on landing after the last jump, it was stored as long before the clock was put right as the clock
        // ran on after it.
        const DateTime stored = start.AddSeconds(jumps * year);
        const DateTime now = start.AddSeconds(60);
        // Beyond the stretches kept apart, the little time seen between them may count as unseen.
        const DateTime settled = stored - ledger.Overshoot(stored, now);
        EXPECT_LE(settled, now) << jumps << " jumps";
        EXPECT_GE(settled, now.AddSeconds(-30)) << jumps << " jumps";
        if (jumps < 64)
        {
            EXPECT_EQ(settled, now.AddSeconds(-30)) << jumps << " jumps";
        }
    }
}

TEST(ClockLedger, CountsTheTimeSeenBetweenItsStretchesHoweverManyItHasJoined)
{
    // Stays away of an hour, each followed by a while of the clock running; then the clock is set back over all of it
    // and brought forward again, in the background, to a little before where it was. Beyond the stretches kept apart,
    // the count still tells the time seen from the time jumped over, after a kill as well, and the clock is behind by
    // as much as after a few.
    const DateTime start(2026, 3, 2, 12);
    constexpr double hour = 3600;
    struct Case
    {
        size_t Stays;
        double Played;
        /// Jumps of the clock in front of the player rather than stays away.
        bool Jumps = false;
    };
    const Case cases[] = {{10, 600},  {63, 600}, {64, 600},       {66, 600},       {66, 1200},
                          {200, 600}, {200, 90}, {10, 600, true}, {66, 600, true}, {200, 90, true}};
    for (const Case& each : cases)
    {
        const std::string name =
            fmt::format("{} {}, {} s played after each", each.Stays, each.Jumps ? "jumps" : "stays", each.Played);
        ClockLedger ledger;
        ledger.See(start);
        DateTime now = start;
        for (size_t stay = 0; stay < each.Stays; ++stay)
        {
            now = now.AddSeconds(hour);
            ledger.See(now, !each.Jumps);
            for (double played = 0; played < each.Played; played += 10)
            {
                now = now.AddSeconds(10);
                ledger.See(now);
            }
        }
        EXPECT_LE(ledger.Unseen.size(), ClockLedger::MostStretches) << name;
        // The time above the latest begins there, and what the clock ran over since its last jump was seen.
        EXPECT_EQ(ledger.UnseenAboveFrom(), now) << name;
        EXPECT_FALSE(ledger.IsUnseen(now.AddSeconds(-5))) << name;
        EXPECT_FALSE(ledger.IsUnseen(now.AddSeconds(-each.Played + 5))) << name;
        EXPECT_EQ(ledger.SeenWithin(start, now).TotalSeconds(), static_cast<double>(each.Stays) * each.Played) << name;
        // No stay is forgotten.
        for (size_t stay = 0; stay < each.Stays; ++stay)
            EXPECT_TRUE(ledger.IsJumped(start.AddSeconds(static_cast<double>(stay) * (hour + each.Played) + hour / 2)))
                << name << ", " << stay;
        // As after a kill: what the joined stretches took in is kept with the count, and a count that joined none is
        // written as before.
        const std::string saved = ToJson(ledger);
        EXPECT_EQ(saved.find("\"seen\"") != std::string::npos, each.Stays >= ClockLedger::MostStretches) << name;
        ledger = FromJson<ClockLedger>(saved);
        EXPECT_EQ(ledger.SeenWithin(start, now).TotalSeconds(), static_cast<double>(each.Stays) * each.Played) << name;
        // Set back over all of it and brought forward again to a little before where it was, the clock is behind by
        // that little: it made up for the stays as it made up for the time seen between them.
        ledger.See(start.AddSeconds(-60), true);
        ledger.See(now.AddSeconds(-5), true);
        EXPECT_EQ(ledger.Behind.TotalSeconds(), 5) << name;
    }
}

TEST(ClockLedger, AClockThatRunsAheadOfRealTimeInSmallStepsHasRunOverTimeNobodySaw)
{
    // Each reading is a step of the clock and one of the steady clock of the running game, both in seconds; then the
    // clock is set back. A clock that ran faster than real time, by more than a jump in all, is put right by that;
    // one that ran as fast as real time, whatever its steps and however unevenly they are read, is set back.
    const DateTime start(2026, 3, 2, 12);
    struct Case
    {
        const char* Name;
        int Steps;
        double Step;
        double Real;
        /// Where the clock is set to at the end, in seconds after the start.
        double Lands;
        double Behind;
        bool PutRight;
        /// Read once in so many steps, after the first.
        int ReadEvery = 1;
    };
    const Case cases[] = {
        {"a hundred steps of 50 s in 20 s", 100, 50, 0.2, 21, 0, true},
        {"the same, read once a second", 100, 50, 0.2, 21, 0, true, 5},
        {"a thousand steps of 2 s in a second each", 1000, 2, 1, 1001, 0, true},
        {"ahead by less than a jump in all", 10, 5, 0.2, 10, 40, false},
        {"running as real time does", 3000, 1, 1, 2400, 600, false},
        {"a long frame in front of the player", 1, 1000, 1000, 500, 500, false},
        {"a long frame, and a jump within it", 1, 1000, 900, 500, 0, true},
    };
    for (const Case& each : cases)
    {
        ClockLedger ledger;
        DateTime now = start;
        double steady = 100;
        ledger.See(now, false, TimeSpan::FromSeconds(steady));
        for (int step = 1; step <= each.Steps; ++step)
        {
            now = now.AddSeconds(each.Step);
            steady += each.Real;
            // The first step is read on its own, as the clock begins to run ahead.
            if (step > 1 && step % each.ReadEvery != 0)
                continue;
            ledger.See(now, false, TimeSpan::FromSeconds(steady));
            // Read again later in the frame, whose real time stands still meanwhile.
            if (step % 3 == 0 && each.ReadEvery == 1)
                ledger.See(now.AddSeconds(each.Step * 0.9), false, TimeSpan::FromSeconds(steady));
        }
        if (each.ReadEvery == 1)
        {
            now = now.AddSeconds(each.Step * 0.95);
            steady += each.Real;
            ledger.See(now, false, TimeSpan::FromSeconds(steady));
        }
        ledger.See(start.AddSeconds(each.Lands), false, TimeSpan::FromSeconds(steady + 0.01));
        EXPECT_EQ(ledger.IsUnseen(ledger.Position), each.PutRight) << each.Name;
        EXPECT_NEAR(ledger.Behind.TotalSeconds(), each.Behind, each.Step) << each.Name;
    }
}

TEST(ClockLedger, WhatTheClockRunsOverAfterAJumpInFrontOfThePlayerIsSeen)
{
    // A jump ahead while the game runs, after some running, then five minutes of running as real time does: the jump
    // was not time that passed, and the five minutes after it were seen, every second of them.
    const DateTime start(2026, 3, 2, 12);
    constexpr double day = 86400;
    for (const double jump : {120.0, 3600.0, day, 3652 * day})
    {
        ClockLedger ledger;
        double steady = 100;
        DateTime now = start;
        const auto run = [&](int seconds) {
            for (int second = 0; second < seconds; ++second)
            {
                now = now.AddSeconds(1);
                steady += 1;
                ledger.See(now, false, TimeSpan::FromSeconds(steady));
            }
        };
        ledger.See(now, false, TimeSpan::FromSeconds(steady));
        run(30);
        now = now.AddSeconds(jump);
        steady += 0.1;
        ledger.See(now, false, TimeSpan::FromSeconds(steady));
        const DateTime landed = now;
        run(300);
        EXPECT_TRUE(ledger.IsJumpedWhileRunning(landed.AddSeconds(-jump / 2))) << jump;
        EXPECT_EQ(ledger.SeenWithin(landed, now).TotalSeconds(), 300) << jump;
        EXPECT_FALSE(ledger.IsUnseen(now.AddSeconds(-1))) << jump;
    }
}

TEST(ClockLedger, WhatWasStoredAheadCountsFromWhereTheClockWasPutRightHoweverLongAfter)
{
    // The day claimed ten years ahead between runs, the clock put right, then real days pass with the game killed
    // each time: the claim was made before the put-right, not on the day the game next starts.
    const DateTime start(2026, 3, 2, 12);
    constexpr double day = 86400;
    for (const double ahead : {3 * day, 3652 * day})
    {
        ClockLedger ledger;
        const auto run = [&](double at) {
            // Each run starts from the saved count, as after a kill.
            ledger = FromJson<ClockLedger>(ToJson(ledger));
            ledger.See(start.AddSeconds(at), true);
            ledger.See(start.AddSeconds(at + 30));
        };
        ledger.See(start);
        ledger.See(start.AddSeconds(30));
        run(ahead);
        const DateTime claimed = start.AddSeconds(ahead + 10);
        run(100);
        EXPECT_TRUE(ledger.Leapt) << "the put-right is worth keeping at once";
        for (const double later : {100.0, day, 2 * day, 7 * day})
        {
            if (later + 130 >= ahead)
                break;
            run(later + 100);
            const DateTime now = start.AddSeconds(later + 130);
            EXPECT_EQ(claimed - ledger.Overshoot(claimed, now), start.AddSeconds(100 - 20))
                << ahead / day << " days ahead, " << later / day << " days on";
        }
        // Once real time reaches what the clock showed ahead, what is stored there is what it says.
        run(ahead + day);
        EXPECT_EQ(ledger.Overshoot(claimed, start.AddSeconds(ahead + day + 30)), TimeSpan{});
    }
}

TEST(ClockLedger, AClockBehindBroughtForwardToTheTimeItStandsForIsKeptAtOnce)
{
    // An hour ahead in front of the player, a claim made there and the count saved; then a day back, and put right,
    // between runs, each run killed a few seconds after it starts: the save holds the count only as it stood when it
    // was last kept, which the put-rights ask for at once. Coming back between runs a little past where the clock
    // showed ahead, the clock has been away for that time, which may have passed: it does not show again what it
    // showed ahead.
    const DateTime start(2026, 3, 2, 12);
    constexpr double hour = 3600;
    constexpr double day = 86400;
    struct Case
    {
        const char* Name;
        double Jump;
        /// The clock's steps between runs, the last of which brings it to the time that it stands for.
        std::vector<double> Steps;
    };
    const Case cases[] = {
        {"an hour ahead, a day back, put right in one step", hour, {-day, day - hour}},
        {"an hour ahead, a day back, put right in two steps", hour, {-day, 12 * hour, 11 * hour}},
        {"an hour ahead, a day back, a day on and the hour back", hour, {-day, day, -hour}},
        {"a day ahead, two days back, put right in one step", day, {-2 * day, day}},
        {"a day ahead, two days back, put right in two steps", day, {-2 * day, 12 * hour, 12 * hour}},
    };
    for (const Case& each : cases)
    {
        ClockLedger ledger;
        ClockLedger saved;
        double at = 0;
        const auto keep = [&] {
            saved = FromJson<ClockLedger>(ToJson(ledger));
            ledger.Leapt = false;
        };
        const auto run = [&](double step) {
            at += step;
            ledger = FromJson<ClockLedger>(ToJson(saved));
            ledger.See(start.AddSeconds(at), true);
            at += 5;
            ledger.See(start.AddSeconds(at));
            if (ledger.Leapt)
                keep();
        };
        ledger.See(start);
        ledger.See(start.AddSeconds(30));
        const DateTime top = start.AddSeconds(30 + each.Jump);
        ledger.See(top);
        at = 40 + each.Jump;
        ledger.See(start.AddSeconds(at));
        keep();
        for (const double step : each.Steps)
            run(step);
        EXPECT_EQ(ledger.Behind, TimeSpan{}) << each.Name;
        // Back between runs to a little past where it showed ahead.
        run(30 + each.Jump + 20 - at);
        EXPECT_FALSE(ledger.JumpedBackUpTo(top)) << each.Name;
        EXPECT_EQ(ledger.Behind, TimeSpan{}) << each.Name;
    }
}

TEST(ClockLedger, KnowsHowFarTheClockIsBehindTimeAlreadySeen)
{
    const DateTime start(2026, 3, 2, 12);
    constexpr double day = 86400;
    struct Case
    {
        const char* Name;
        std::vector<double> Readings;
        double Behind;
    };
    const Case cases[] = {
        {"running", {0, 30, 60}, 0},
        {"set back a day", {0, 30, -day + 30}, day},
        {"set back a day and run in it", {0, 30, -day + 30, -day + 60, -day + 90}, day},
        {"set back twice", {0, 30, -day + 30, -2 * day + 30}, 2 * day},
        {"set back and put right", {0, 30, -day + 30, 60}, 0},
        {"set back, run, and put right", {0, 30, -day + 30, -day + 60, 90}, 0},
        {"set back and brought half way", {0, 30, -day + 30, -day / 2 + 30}, day / 2},
        {"set back and sent far ahead", {0, 30, -day + 30, 3650 * day}, 0},
        {"put right after running ahead is not behind", {0, 30, 3650 * day, 60}, 0},
    };
    for (const Case& each : cases)
    {
        ClockLedger ledger;
        for (const double reading : each.Readings)
            ledger.See(start.AddSeconds(reading));
        EXPECT_EQ(ledger.Behind.TotalSeconds(), each.Behind) << each.Name;
    }
}

TEST(ClockLedger, AJumpInFrontOfThePlayerAfterOneInTheBackgroundIsKnownForWhatItIs)
{
    // Ten minutes in the background, some play, then a day ahead in front of the player: the day did not pass, as
    // the ten minutes may have, and a clock set back past both is put right over the day alone.
    const DateTime start(2026, 3, 2, 12);
    ClockLedger ledger;
    ledger.See(start);
    ledger.See(start.AddSeconds(600), true);
    ledger.See(start.AddSeconds(630));
    ledger.See(start.AddSeconds(630 + 86400));
    EXPECT_TRUE(ledger.IsJumpedWhileRunning(start.AddSeconds(300 + 86400)));
    EXPECT_FALSE(ledger.IsJumpedWhileRunning(start.AddSeconds(300)));
    ledger.See(start.AddSeconds(-3600));
    EXPECT_EQ(ledger.Behind, TimeSpan::FromSeconds(3600 + 630));
}

TEST(ClockLedger, AClockSetBackPastAJumpInFrontOfThePlayerIsPutRightOverWhatDidNotPass)
{
    // Ten years ahead in front of the player and put right into that jump: set back from there past where it jumped
    // from, it is put right over the jump, the reading it was put right to included, and set back by the rest; but
    // time away in the background since, though the clock had jumped over it before, may have passed.
    const DateTime start(2026, 3, 2, 12);
    constexpr double hour = 3600, day = 86400, years = 3652 * day;
    struct Reading
    {
        double At;
        bool Away = false;
    };
    struct Case
    {
        const char* Name;
        std::vector<Reading> Readings;
        double Behind;
    };
    const Case cases[] = {
        {"put right a day in, set back an hour past the jump", {{0}, {30}, {years}, {30 + day}, {30 - hour}}, hour},
        {"put right, a day away, set back an hour past the jump",
         {{0}, {30}, {years}, {40}, {40 + day, true}, {40 - hour}},
         day + hour},
        {"put right, seven hours away, set back three days",
         {{0}, {30}, {years}, {40}, {40 + 7 * hour, true}, {42 + 7 * hour}, {42 + 7 * hour - 3 * day}},
         3 * day},
    };
    for (const Case& each : cases)
    {
        ClockLedger ledger;
        for (const Reading& reading : each.Readings)
            ledger.See(start.AddSeconds(reading.At), reading.Away);
        EXPECT_NEAR(ledger.Behind.TotalSeconds(), each.Behind, 60) << each.Name;
    }
}

/// A reading, in seconds after a start, and the real time since the one before, in front of the player; `Away` for one
/// seen first on coming back, after time in the background.
struct PlayedReading
{
    double At;
    double Real = 1;
    bool Away = false;
    /// Read without the steady clock, as what settles a stored moment reads it.
    bool Bare = false;
};

/// `first`, and then `more`.
std::vector<PlayedReading> Then(std::vector<PlayedReading> first, const std::vector<PlayedReading>& more)
{
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

/// A count that has seen `readings` after `start`, the steady clock running on by their real times.
ClockLedger Played(DateTime start, const std::vector<PlayedReading>& readings)
{
    ClockLedger ledger;
    double steady = 100;
    for (const PlayedReading& reading : readings)
    {
        steady += reading.Real;
        ledger.See(start.AddSeconds(reading.At), reading.Away,
                   reading.Away || reading.Bare ? std::nullopt : std::optional(TimeSpan::FromSeconds(steady)));
    }
    return ledger;
}

/// A jump of `jump` seconds ahead in front of the player, and `played` seconds played above it, read every half minute.
std::vector<PlayedReading> JumpedAndPlayedAbove(double jump, double played)
{
    std::vector<PlayedReading> path{{0}, {jump, 1}};
    for (double at = 30; at <= played; at += 30)
        path.push_back({jump + at, 30});
    return path;
}

/// A path of readings, and how far behind it leaves the clock.
struct BehindCase
{
    const char* Name;
    std::vector<PlayedReading> Readings;
    double Behind;
};

/// Each path leaves the clock as far behind as its case tells, within a minute.
void ExpectBehind(DateTime start, std::initializer_list<BehindCase> cases)
{
    for (const BehindCase& each : cases)
    {
        const ClockLedger ledger = Played(start, each.Readings);
        EXPECT_NEAR(ledger.Behind.TotalSeconds(), each.Behind, 60) << each.Name;
    }
}

TEST(ClockLedger, AStepOfLessThanAJumpRightAfterAJumpInFrontOfThePlayerIsJumpedOverAsTheClockRunsOverIt)
{
    // The clock moved on in front of the player, then a step shorter than a jump in a fraction of a second: that step
    // ran ahead of real time as well, and the time that it ran over is jumped over at once, meeting the jump, rather
    // than taken as the clock running until the steps add up past a jump. What the clock runs over as time does after
    // the jump is seen; once it has run so for as long as a jump, a step as short is the clock running again.
    const DateTime start(2026, 5, 4, 12);
    using Reading = PlayedReading;
    const auto played = [](double from, int seconds) {
        std::vector<Reading> readings;
        for (int second = 1; second <= seconds; ++second)
            readings.push_back({from + second, 1});
        return readings;
    };
    struct Case
    {
        const char* Name;
        std::vector<Reading> Readings;
        /// The moment asked about, in seconds after the start, and whether the clock jumped over it.
        double Moment;
        bool Jumped;
        /// From the start up to here, the clock jumped over all of it, where the case tells.
        std::optional<double> JumpedUpTo = {};
    };
    const Case cases[] = {
        {"a jump, then a step of 50 s", {{0}, {200, 0.2}, {250, 0.2}}, 225, true, 249},
        {"jumps of 200 s and steps of 50 s in turn",
         {{0}, {200, 0.2}, {250, 0.2}, {450, 0.8}, {500, 0.2}, {700, 0.8}, {750, 0.2}},
         475,
         true,
         749},
        {"jumps and steps in turn, a reading a moment after a jump, then the steps again",
         {{0}, {200, 0.2}, {250, 0.2}, {450, 0.8}, {450.2, 0.2}, {501, 0.8}, {551.2, 0.2}},
         475,
         true,
         550},
        {"a jump, a few seconds of play, then a step of 50 s",
         Then({{0}, {200, 0.2}}, {{201, 1}, {202, 1}, {203, 1}, {253, 0.2}}), 230, true},
        {"a jump, play as time does", Then({{0}, {200, 0.2}}, played(200, 30)), 215, false},
        {"a jump, a minute and more of play as time does, then a step of 50 s",
         Then(Then({{0}, {200, 0.2}}, played(200, 70)), {{320, 0.2}}), 295, false},
        {"a step of 50 s with no jump before it", {{0}, {30, 30}, {80, 0.2}}, 55, false},
    };
    for (const Case& each : cases)
    {
        const ClockLedger ledger = Played(start, each.Readings);
        EXPECT_EQ(ledger.IsJumped(start.AddSeconds(each.Moment)), each.Jumped) << each.Name;
        if (each.JumpedUpTo)
        {
            EXPECT_TRUE(ledger.IsJumpedThrough(start.AddSeconds(0.5), start.AddSeconds(*each.JumpedUpTo))) << each.Name;
        }
    }
}

TEST(ClockLedger, TimeThatAJumpWhileBehindStandsForIsReadFromWhereThatJumpBegan)
{
    // An hour played, set back by most of it, and a day ahead in front of the player: the jump first made up for what
    // the clock was behind, over time seen before, and then jumped over time that nobody saw. Set back past where it
    // jumped from, the clock stands for time just above the bottom of what nobody saw; a moment that stands for itself
    // reads that as just above where the jump began.
    const DateTime start(2026, 5, 4, 12);
    constexpr double day = 86400;
    const ClockLedger ledger = Played(start, {{0}, {3600, 3600}, {1000}, {day, 0.1}, {day + 1}, {500}});
    const DateTime shown = ledger.Shown(ledger.Position);
    ASSERT_TRUE(ledger.IsUnseen(shown));
    EXPECT_NEAR((shown - start).TotalSeconds(), 3602, 2);
    EXPECT_NEAR((ledger.AsRead(shown) - start).TotalSeconds(), 1002, 2);
    EXPECT_EQ(ledger.AsRead(start.AddSeconds(2000)), start.AddSeconds(2000)) << "time seen, as it is";
}

TEST(ClockLedger, AClockThatRunsWhileBehindIntoTimeItJumpedOverInFrontOfThePlayerIsBehindStill)
{
    // Ahead and put right, then seven hours away in the background: the clock shows real time there, though it had
    // jumped over it once. Set back three days and run for three days of play and a minute, it is still three days
    // behind: running on from where it was set back, into time that it once jumped over, it is not being put right.
    // What it jumped over in the background may have passed: set back past that and run into it, it is put right, as
    // it would be had it been set back into it.
    const DateTime start(2026, 5, 4, 12, 10);
    constexpr double hour = 3600, day = 86400, years = 3652 * day;
    using Reading = PlayedReading;
    const auto played = [&](double ahead, double away) {
        const double at = 40 + away, back = at + 2 - 3 * day;
        return std::vector<Reading>{
            {0},
            {30, 30},
            {ahead},
            {40},
            {at, 0, true},
            {at + 2, 2},
            {back, 1},
            {back + day, day},
            {back + 2 * day, day},
            {back + 3 * day, day},
            {back + 3 * day + 30, 30},
            {back + 3 * day + 60, 30},
        };
    };
    struct Case
    {
        const char* Name;
        std::vector<Reading> Readings;
        double Behind;
        /// Whether the clock then counts as put right, where the case tells.
        std::optional<bool> PutRight;
    };
    const Case cases[] = {
        {"ten years ahead, seven hours away", played(years, 7 * hour), 3 * day},
        {"a day ahead, seven hours away", played(day, 7 * hour), 3 * day, false},
        {"ten years ahead, then play", played(years, 0), 3 * day},
        {"ten years away, set back a day past them, a day and a minute played",
         {{0}, {30, 30}, {30 + years, 0, true}, {32 + years, 2}, {32 - day, 1}, {32, day}, {92, 60}},
         0,
         true},
    };
    for (const Case& each : cases)
    {
        const ClockLedger ledger = Played(start, each.Readings);
        EXPECT_NEAR(ledger.Behind.TotalSeconds(), each.Behind, 60) << each.Name;
        if (each.PutRight)
        {
            EXPECT_EQ(ledger.IsPutRight(), *each.PutRight) << each.Name;
        }
    }
}

TEST(ClockLedger, AClockPutRightIntoTimeAwayThenSetBackIsBehindStillWhenItRunsIntoThatTime)
{
    // Time away in the background, then the clock a minute back: that lands in the time away, and counts as put right
    // from a clock that ran ahead there. Set back past the rest of it, the clock is behind by the whole step. Running
    // on into that time, it shows it only because it is behind, as it does in time jumped over in front of the player,
    // and it is behind by as much until it comes forward again. Whether the time away passed for real or not, what was
    // begun after the minute back then runs for the real time that passes.
    const DateTime start(2026, 5, 4, 12);
    constexpr double minute = 60, hour = 3600, day = 86400;
    using Reading = PlayedReading;
    const auto putRight = [&](double away, std::vector<Reading> then) {
        const double landing = 32 + away - minute;
        std::vector<Reading> readings{{0}, {30, 30}, {30 + away, 0, true}, {32 + away, 2}, {landing, 1}};
        for (Reading& each : then)
            each.At += landing;
        readings.insert(readings.end(), then.begin(), then.end());
        return readings;
    };
    ExpectBehind(start, {
                            {"ten minutes away, half an hour back, half an hour played",
                             putRight(10 * minute, {{-30 * minute}, {0, 30 * minute}}), 30 * minute},
                            {"and a minute more, past the time away",
                             putRight(10 * minute, {{-30 * minute}, {0, 30 * minute}, {minute, minute}}), 30 * minute},
                            {"set back between runs",
                             putRight(10 * minute, {{-30 * minute, 0, true}, {2 - 30 * minute, 2}, {2, 30 * minute}}),
                             30 * minute},
                            {"ten hours away, a day back, sixteen hours played into the time away",
                             putRight(10 * hour, {{-day}, {-8 * hour, 16 * hour}}), day},
                            {"and a day forward, to the time that it stands for",
                             putRight(10 * hour, {{-day}, {-8 * hour, 16 * hour}, {16 * hour}}), 0},
                        });
}

TEST(ClockLedger, AClockPutRightIntoTimeAwayAndSetBackStandsForTimeAboveItsTopOnlyOnceRealTimeRunsThere)
{
    // Three hours away in the background, put right into them ten minutes above where they began, and set back a day:
    // the clock stands for time below the top of those hours. Played on, it stands for the real time that passes from
    // there, and for nothing above the top until that time runs up to it: what lies between the time that it stands
    // for and the latest, nobody saw. Ten years ahead in the background then jump over that time unseen, and back to
    // where that jump began, the clock stands for what it stood for before, the time played and all.
    const DateTime start(2026, 5, 4, 12);
    constexpr double minute = 60, hour = 3600, day = 86400, years = 3652 * day;
    const double top = 32 + 3 * hour, landing = 32 + 10 * minute;
    for (const double played : {10 * minute, 2 * hour, 4 * hour})
    {
        const std::string name = fmt::format("played {} s", played);
        const double at = landing + 1 - day + played;
        std::vector<PlayedReading> readings{{0},
                                            {30, 30},
                                            {top - 2, 0, true},
                                            {top, 2},
                                            {landing, 0, true},
                                            {landing + 1, 1},
                                            {landing + 1 - day, 1},
                                            {at, played}};
        ClockLedger ledger = Played(start, readings);
        const DateTime standsFor = ledger.Shown(ledger.Position);
        EXPECT_NEAR((standsFor - start).TotalSeconds(), landing + 1 + played, 5) << name;
        EXPECT_LE((ledger.Latest - start).TotalSeconds(), std::max(top, (standsFor - start).TotalSeconds())) << name;
        for (DateTime moment = standsFor + TimeSpan::FromSeconds(minute); moment < ledger.Latest;
             moment += TimeSpan::FromSeconds(10 * minute))
            EXPECT_TRUE(ledger.IsUnseen(moment)) << name << ", " << (moment - start).TotalSeconds() << " s";
        readings.insert(readings.end(), {{at + years, 0, true}, {at + years + 2, 2}});
        ledger = Played(start, readings);
        // Where a two-hour boost bought there would end: the jump went over that unseen.
        EXPECT_TRUE(ledger.IsUnseen(standsFor + TimeSpan::FromSeconds(2 * hour))) << name;
        readings.push_back({at + 5, 0, true});
        EXPECT_NEAR(Played(start, readings).Behind.TotalSeconds(), day, 60) << name;
    }
}

TEST(ClockLedger, AClockSetBackPastTimeAwayAndBroughtForwardAgainStandsForWhatItStoodForBefore)
{
    // Eight hours away in the background, an hour played, then the clock set back past the time away: it stands for
    // where it was, the time away and all. Brought forward over the time away again, it makes that up as it makes up
    // the rest of the set-back, and stands for no later than it did: otherwise what runs for a length would have the
    // time away again, and the player's next time away would count from beyond the clock's reach.
    const DateTime start(2026, 5, 4, 12);
    constexpr double hour = 3600, day = 86400;
    using Reading = PlayedReading;
    const double played = 8 * hour + 30 + hour;
    const std::vector<Reading> before{{0}, {30, 30}, {8 * hour + 30, 0, true}, {8 * hour + 32, 2}, {played, hour}};
    struct Case
    {
        const char* Name;
        std::vector<Reading> Then;
        double Behind;
    };
    const Case cases[] = {
        {"a day back", {{played - day}}, day},
        {"a day back and a day forward", {{played - day}, {played}}, 0},
        {"a day back and forward between runs", {{played - day}, {played, 0, true}}, 0},
        {"a day back and half a day forward, short of the time away", {{played - day}, {played - day / 2}}, day / 2},
        {"a day back and forward over the time away to half an hour short",
         {{played - day}, {played - hour / 2}},
         hour / 2},
        {"the same between runs", {{played - day}, {played - hour / 2, 0, true}}, hour / 2},
        {"ten years back and forward to half an hour short", {{played - 3652 * day}, {played - hour / 2}}, hour / 2},
        {"a day back, run an hour, and forward to half an hour short",
         {{played - day}, {played - day + hour, hour}, {played + hour / 2}},
         hour / 2},
    };
    for (const Case& each : cases)
    {
        std::vector<Reading> readings = before;
        readings.insert(readings.end(), each.Then.begin(), each.Then.end());
        const ClockLedger ledger = Played(start, readings);
        EXPECT_NEAR(ledger.Behind.TotalSeconds(), each.Behind, 60) << each.Name;
        EXPECT_LE(ledger.Shown(ledger.Position), ledger.Latest) << each.Name;
    }
}

TEST(ClockLedger, AClockBroughtForwardWhileBehindIntoTimeItStoodForAsItRanIsBehindByTheRest)
{
    // Set back past a jump that it is put right over, then run on: the time that the clock stands for passes as it
    // runs, through time that it once jumped over. Brought forward into that time, or over it, the clock comes forward
    // within what it is behind, as over time seen: it is behind by what it still has to come, however it came, and
    // is behind no more once it comes up to the time that it stands for. Time that it stood for otherwise, as time
    // away in the background that a set-back counted as passed, puts it right when the clock comes into it as before.
    const DateTime start(2026, 5, 4, 12);
    constexpr double hour = 3600, day = 86400, years = 3652 * day;
    using Reading = PlayedReading;
    // A day back, ten years ahead in the background, put right to where it was set back, and two days played: it
    // stands for the second day, a day ahead of what it shows, in the ten years that it jumped over.
    const auto putRightPastTenYears = [&](std::vector<Reading> then) {
        std::vector<Reading> readings{{0},
                                      {30, 30},
                                      {30 - day, 1},
                                      {32 - day, 2},
                                      {32 - day + years, 0, true},
                                      {34 - day + years, 2},
                                      {34 - day, 1},
                                      {36 - day, 2},
                                      {36 + day, 2 * day}};
        readings.insert(readings.end(), then.begin(), then.end());
        return readings;
    };
    // Three hours ahead in front of the player, put right past that jump to a day before, and a day and an hour
    // played: it stands for an hour after where it jumped from, a day ahead of what it shows.
    const auto putRightPastThreeHours = [&](std::vector<Reading> then) {
        std::vector<Reading> readings{{0},           {30, 30},      {30 + 3 * hour, 1},     {35 + 3 * hour, 5},
                                      {35 - day, 1}, {37 - day, 2}, {37 + hour, day + hour}};
        readings.insert(readings.end(), then.begin(), then.end());
        return readings;
    };
    ExpectBehind(
        start,
        {
            {"ten years put right past, half a day forward in front of the player",
             putRightPastTenYears({{36 + 1.5 * day, 1}}), day / 2},
            {"the same in the background", putRightPastTenYears({{36 + 1.5 * day, 0, true}}), day / 2},
            {"and the other half in the background",
             putRightPastTenYears({{36 + 1.5 * day, 1}, {36 + 2 * day, 0, true}}), 0},
            {"three hours put right past, a day forward in the background",
             putRightPastThreeHours({{37 + hour + day, 0, true}}), 0},
            {"the same, half of it in front of the player",
             putRightPastThreeHours({{37 + hour + day / 2, 1}, {37 + hour + day, 0, true}}), 0},
            {"a day away, set back a day and an hour past it, forward in front of the player into it",
             {{0}, {30, 30}, {30 + day, 0, true}, {32 + day, 2}, {32 - hour, 1}, {34 - hour, 2}, {34 + day / 2, 1}},
             0},
            {"the same, played for an hour before",
             {{0}, {30, 30}, {30 + day, 0, true}, {32 + day, 2}, {32 - hour, 1}, {34, hour}, {34 + day / 2, 1}},
             0},
        });
}

TEST(ClockLedger, WhatWasStoredCountsFromWhereTheClockWasPutRightByTheTimeItRanSinceNotByWhatItJumpedOver)
{
    // Ten years ahead in front of the player and an hour played there, put right, ten minutes played and a moment
    // stored; then a minute more before the clock is put right again, a little further back. Stored as long before
    // that as the clock ran since, whether it ran on there or first jumped forward into the hour it had shown ahead:
    // that hour was seen before the moment was stored, and the clock only jumped over it since.
    const DateTime start(2026, 5, 4, 12);
    constexpr double years = 3652 * 86400.0;
    using Reading = PlayedReading;
    const std::vector<Reading> stored{{0}, {30, 30}, {30 + years, 1}, {3630 + years, 3600}, {60, 1}, {660, 600}};
    struct Case
    {
        const char* Name;
        std::vector<Reading> Then;
    };
    const Case cases[] = {
        {"ran on", {{720, 60}, {45, 1}}},
        {"jumped forward into the hour shown ahead first", {{1830 + years, 1}, {1890 + years, 60}, {45, 1}}},
        {"the same between runs", {{1830 + years, 0, true}, {1890 + years, 60}, {45, 0, true}}},
    };
    for (const Case& each : cases)
    {
        std::vector<Reading> readings = stored;
        readings.insert(readings.end(), each.Then.begin(), each.Then.end());
        ClockLedger ledger = Played(start, readings);
        const DateTime moment = start.AddSeconds(660);
        const DateTime settled = moment - ledger.Overshoot(moment, start.AddSeconds(45));
        EXPECT_NEAR((settled - start).TotalSeconds(), 45 - 60, 5) << each.Name;
    }
}

/// A moment stored ahead counts, once settled, as it stands: whatever asks again, as a schedule does every second,
/// finds nothing more to settle. So too when the clock is set back below a jump in front of the player after more play
/// above that jump than the jump was long: a moment settled by the jump below it lies in the play above it still.
TEST(ClockLedger, AMomentSettledOnceIsNotSettledAgain)
{
    const DateTime start(2026, 5, 4, 12);
    constexpr double day = 86400, years = 3652 * day;
    using Reading = PlayedReading;
    // Two minutes ahead in front of the player, and half an hour of play there.
    std::vector<Reading> played{{0}, {120, 1}};
    for (double second = 170; second <= 1920; second += 50)
        played.push_back({second, 50});
    struct Case
    {
        const char* Name;
        std::vector<Reading> Readings;
        /// When the moment was stored, and where it counts once settled, in seconds after the start.
        double Stored, Settled;
    };
    const Case cases[] = {
        {"ten years ahead, played there, put right into the jump",
         {{0}, {30, 30}, {years, 1}, {years + 600, 600}, {100, 1}},
         years + 300,
         -200},
        {"a jump, more play above it, a day back in front of the player", Then(played, {{1920 - day, 1}}), 1920, 1800},
        {"the same, stored a minute before the set-back", Then(played, {{1920 - day, 1}}), 1860, 1740},
        {"the same, ten years back between runs and a day back in the background",
         Then(played, {{1920 - years, 0, true}, {1920 - years - day, 0, true}}), 1920, 1800},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.Name);
        ClockLedger ledger = Played(start, each.Readings);
        const DateTime now = ledger.Position;
        DateTime moment = start.AddSeconds(each.Stored);
        moment -= ledger.Overshoot(moment, now);
        EXPECT_NEAR((moment - start).TotalSeconds(), each.Settled, 1);
        for (const double later : {0.0, 1.0, 60.0})
            EXPECT_EQ(ledger.Overshoot(moment, now.AddSeconds(later)).TotalSeconds(), 0) << later << " s later";
    }
}

/// `played`, then the clock set back a day from its last reading, `behind` s played there, and put right to a few
/// seconds off the time that it then stands for, `standsFor` s after the start right after the set-back: the clock is
/// behind by no more than it falls short of that time.
void ExpectBehindByWhatItFallsShort(DateTime start, const std::vector<PlayedReading>& played, double standsFor,
                                    std::initializer_list<double> behinds)
{
    constexpr double day = 86400;
    const double at = played.back().At;
    for (const double off : {0.0, -5.0, -30.0, 5.0})
        for (const double behind : behinds)
        {
            SCOPED_TRACE(fmt::format("put right to {} s off after {} s played behind", off, behind));
            std::vector<PlayedReading> path = Then(played, {{at - day, 1}});
            if (behind > 0)
                path.push_back({at - day + behind, behind});
            path.push_back({standsFor + behind + off + 1, 1});
            EXPECT_NEAR(Played(start, path).Behind.TotalSeconds(), std::max(0.0, -off), 1);
        }
}

/// Two minutes ahead in front of the player and forty minutes played there, the clock is set back a day: it is put
/// right over the jump and set back by the rest. Put right from there, at once or after ten minutes of play, it is
/// behind by no more than it falls short of the time that it stands for: the two minutes that it jumped over passed as
/// the game played on above them.
TEST(ClockLedger, AClockSetBackBelowAShortJumpAfterLongerPlayAboveItAndPutRightIsBehindByWhatItFallsShort)
{
    const DateTime start(2026, 5, 4, 12);
    using Reading = PlayedReading;
    std::vector<Reading> played{{0}, {120, 1}};
    for (double second = 170; second <= 2520; second += 50)
        played.push_back({second, 50});
    // Where the clock stands for, had it never jumped, right after the set-back.
    ExpectBehindByWhatItFallsShort(start, played, 2520 - 120 + 1, {0, 600});
}

/// Ten minutes ahead in front of the player and a minute and a half played there, the clock is set back a day: it is
/// put right over the jump, and comes inside it. Put right from there, whether the time that it stands for has run on
/// past the jump's top or not, it is behind by no more than it falls short of that time: the part of the jump below
/// where it came counts in what it was behind.
TEST(ClockLedger, AClockSetBackBelowAShortJumpAfterShorterPlayAboveItAndPutRightIsBehindByWhatItFallsShort)
{
    const DateTime start(2026, 5, 4, 12);
    using Reading = PlayedReading;
    const std::vector<Reading> played{{0}, {600, 1}, {630, 30}, {690, 60}};
    // Where the clock stands for, had it never jumped, right after the set-back.
    ExpectBehindByWhatItFallsShort(start, played, 690 - 600, {300, 550, 540});
}

/// The same between runs, where what was played after the last save is lost: the set-back is read on coming back, and
/// the put-right too, after minutes behind that were kept and more that were not. Put right to at least the time that
/// the clock stands for, though no further than where it was, the clock was put right, not brought back to where it
/// was: it shows no reading ahead again, and is behind no more. Brought back to where it was at once, it shows the time
/// above the jump again, as before.
TEST(ClockLedger, AClockSetBackBelowAShortJumpBetweenRunsAndPutRightToWhatItStandsForShowsNoReadingAheadAgain)
{
    const DateTime start(2026, 5, 4, 12);
    constexpr double day = 86400, top = 600;
    using Reading = PlayedReading;
    struct Case
    {
        const char* Name;
        /// Played behind, and kept.
        double Ran;
        double At;
        bool ShowsAheadAgain;
    };
    // Ten minutes ahead, half a minute played and saved there; a minute more was played and lost. Then a day back.
    const Case cases[] = {
        {"five minutes behind, put right with four lost", 300, 30 + 60 + 300 + 250, false},
        {"nine minutes behind, put right with none lost", 540, 30 + 60 + 540, false},
        {"brought back to where it was at once", 0, 635, true},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.Name);
        std::vector<Reading> path{{0}, {600, 1}, {630, 30}, {690 - day, 0, true}, {691 - day, 1}};
        for (double ran = 60; ran <= each.Ran; ran += 60)
            path.push_back({691 - day + ran, 60});
        path.push_back({each.At, 0, true});
        const ClockLedger ledger = Played(start, path);
        EXPECT_EQ(ledger.JumpedBackUpTo(start.AddSeconds(top)), each.ShowsAheadAgain);
        if (!each.ShowsAheadAgain)
        {
            EXPECT_EQ(ledger.Behind.TotalSeconds(), 0);
        }
    }
}

/// A short jump ahead in front of the player and a while played above it; then the clock is set back into the jump.
/// Come further below where being put right over the jump would bring it than the jump was long, it was put right over
/// the jump and set back by the rest, as when it comes below the jump: it is behind by that, and by as much as it runs
/// on there, though it shows time nobody saw; put right from there, it is behind no more. Come no further below, it was
/// put right into the jump, as a clock put right by hand may come a little below where it should; and so, set back
/// between runs, after it jumped ahead again in the background above the jump: it came back from all of its trip.
/// Set back while the player was away, the clock may have run on unseen first, and where it should be is not known to
/// lie no more than the jump above where it comes: come more than a jump below, it was set back, whatever the jump.
TEST(ClockLedger, AClockSetBackIntoAShortJumpAfterLongerPlayAboveItIsPutRightOverTheJumpAndBehindByTheRest)
{
    const DateTime start(2026, 5, 4, 12);
    using Reading = PlayedReading;
    struct Case
    {
        const char* Name;
        double Jump;
        /// Where the clock is set back to, above the jump's foot.
        double Into;
        double Played;
        double Behind;
        /// Then away, the clock jumped ahead as much, and set back between runs.
        double AwayAbove = 0;
        /// Set back while the player was away, without that jump.
        bool BackAway = false;
    };
    const Case cases[] = {
        {"ten minutes, five above its foot", 600, 300, 2400, 2400 - 300},
        {"two minutes, one above its foot", 120, 60, 2400, 2400 - 60},
        {"ten minutes, nine above its foot", 600, 540, 2400, 2400 - 540},
        {"ten minutes, five above its foot after sixteen minutes played", 600, 300, 960, 960 - 300},
        {"two minutes, one above its foot after four minutes played", 120, 60, 240, 240 - 60},
        {"ten minutes, five above its foot after fourteen minutes played", 600, 300, 840, 0},
        {"two minutes, one above its foot after two and a half minutes played", 120, 60, 150, 0},
        {"ten minutes, five above its foot after a minute played", 600, 300, 60, 0},
        {"ten years, a minute above its foot after an hour played", 3652 * 86400.0, 60, 3600, 0},
        {"thirty-five minutes, a second above its foot, ten years away above it", 2120, 1, 30, 0, 3652 * 86400.0},
        {"half an hour, ten minutes above its foot after thirty-nine and a half minutes played, set back while away",
         1800, 600, 2370, 2370 - 600, 0, true},
        {"the same after forty-one minutes played, set back while away", 1800, 600, 2460, 2460 - 600, 0, true},
        {"ten minutes, five above its foot after fourteen minutes played, set back while away", 600, 300, 840,
         840 - 300, 0, true},
        {"two minutes, one above its foot after two and a half minutes played, set back while away", 120, 60, 150,
         150 - 60, 0, true},
        {"ten minutes, five above its foot after five and a half minutes played, set back while away", 600, 300, 330, 0,
         0, true},
        {"ten minutes, five above its foot after a minute played, set back while away", 600, 300, 60, 0, 0, true},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.Name);
        std::vector<Reading> path = JumpedAndPlayedAbove(each.Jump, each.Played);
        if (each.AwayAbove > 0)
            path.push_back({each.Jump + each.Played + each.AwayAbove, 0, true});
        path.push_back({each.Into, 1, each.AwayAbove > 0 || each.BackAway});
        EXPECT_NEAR(Played(start, path).Behind.TotalSeconds(), each.Behind, 2);
        if (each.Behind == 0)
            continue;
        // Running on there, it is behind all the same; put right to the time that it stands for, in front of the
        // player or while away, it is behind no more.
        for (double ran = 30; ran <= 120; ran += 30)
            path.push_back({each.Into + ran, 30});
        EXPECT_NEAR(Played(start, path).Behind.TotalSeconds(), each.Behind, 2);
        for (const bool away : {false, true})
        {
            std::vector<Reading> putRight = path;
            putRight.push_back({each.Into + 121 + each.Behind, away ? 0.0 : 1.0, away});
            EXPECT_NEAR(Played(start, putRight).Behind.TotalSeconds(), 0, 2) << (away ? "put right while away" : "");
        }
    }
}

/// Half an hour ahead in front of the player, then ten years ahead in the background, which may have passed, and six
/// days played there; then the clock is set back between runs to a few seconds above where it jumped from. It has
/// come back from all of its trip ahead, and is put right into the first jump, not set back below the time away.
TEST(ClockLedger, AClockSetBackIntoAJumpInFrontOfThePlayerBelowTimeAwayIsPutRightIntoIt)
{
    ClockLedger ledger =
        FromJson<ClockLedger>(R"({"latest":"2036-06-16T13:43:15.5Z","position":"2036-06-16T13:43:15.5Z",
        "unseen":[{"from":"2026-06-17T13:07:53.7Z","to":"2026-06-17T13:43:14.2Z","seen":"00:00:00.5000000"},
                  {"from":"2026-06-17T13:43:15Z","to":"2036-06-10T13:07:46.2Z","away":true},
                  {"from":"2036-06-10T13:07:46.2Z","to":"2036-06-16T13:43:15.5Z"},
                  {"from":"2036-06-16T13:43:15.5Z","to":"9999-12-31T23:59:59.9999999"}],
        "skipped":[],"putRight":[],"stoodSince":"2036-06-16T13:43:15.5Z","ranOnFrom":"2026-06-17T13:07:53.7Z",
        "lived":"36.00:10:03.1000000","stood":[],"rightAt":"2026-05-04T12:00:02.6Z","livedAtRight":"00:00:00.3"})");
    ledger.See(DateTime(2026, 6, 17, 13, 7, 59), true);
    EXPECT_EQ(ledger.Behind.TotalSeconds(), 0);
    EXPECT_TRUE(ledger.IsPutRight());
}

/// A jump ahead in front of the player, and longer play above it than the jump was long; then the clock is set back by
/// about as much as it jumped. It comes into time seen above the jump, but no further than a minute from where being
/// put right over the jump brings it: it was put right, and is behind by no more than it comes below there. Set back
/// by more or by less, it was set back, by the whole step; set back by less first and then by the rest, it was put
/// right in the second step. What was stored ahead above the jump counts from where it was put right, as when it comes
/// inside the jump; what is read after it comes there counts as it stands.
TEST(ClockLedger, AClockSetBackByItsJumpAfterLongerPlayAboveItIsPutRightOverTheJump)
{
    const DateTime start(2026, 5, 4, 12);
    constexpr double years = 3652 * 86400.0;
    using Reading = PlayedReading;
    struct Case
    {
        const char* Name;
        double Jump;
        double Played;
        /// How far the clock is set back from its last reading.
        double Back;
        double Behind;
        /// Set back while the player was away.
        bool BackAway = false;
        /// Set back as much first, and played on a minute there.
        double FirstBack = 0;
    };
    const Case cases[] = {
        {"an hour, an hour and a minute played, put right by the hour", 3600, 3660, 3600, 0},
        {"an hour, three played, set back ten minutes, a minute played, then the hour", 3600, 10800, 3600, 600, false,
         600},
        {"ten minutes, forty-one played, put right by ten", 600, 2460, 600, 0},
        {"ten minutes, forty-one played, half a minute further back", 600, 2460, 630, 30},
        {"ten minutes, forty-one played, half a minute short", 600, 2460, 570, 0},
        {"ten years, two hours played, put right by ten years", years, 7200, years, 0},
        {"an hour, three played, set back an hour and a half", 3600, 10800, 5400, 1800},
        {"an hour, three played, set back three", 3600, 10800, 10800, 10800},
        {"an hour, an hour and a minute played, put right by the hour in two halves", 3600, 3660, 1800, 0, false, 1800},
        {"the same, the second half while away", 3600, 3660, 1800, 0, true, 1800},
        {"an hour, three played, set back ten minutes", 3600, 10800, 600, 600},
        {"an hour, an hour and a minute played, put right by the hour while away", 3600, 3660, 3600, 0, true},
        {"ten minutes, forty-one played, two minutes further back while away", 600, 2460, 720, 720, true},
        {"ten minutes, forty-one played, two minutes further back", 600, 2460, 720, 120},
        {"two hours, an hour and forty minutes played, set back an hour, a minute played, then the other hour, into "
         "the jump",
         7200, 6000, 3600, 0, false, 3600},
        {"the same, the other hour while away", 7200, 6000, 3600, 0, true, 3600},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.Name);
        std::vector<Reading> path = JumpedAndPlayedAbove(each.Jump, each.Played);
        double at = each.Jump + each.Played;
        if (each.FirstBack > 0)
        {
            at -= each.FirstBack;
            path.push_back({at, 1});
            path.push_back({at + 30, 30});
            path.push_back({at + 60, 30});
            at += 60;
        }
        at -= each.Back;
        path.push_back({at, each.BackAway ? 0.0 : 1.0, each.BackAway});
        ClockLedger ledger = Played(start, path);
        EXPECT_NEAR(ledger.Behind.TotalSeconds(), each.Behind, 2);
        const double back = each.FirstBack + each.Back;
        if (back < each.Jump - 60 || back > each.Jump + 60)
            continue;
        // Bought a minute after the jump, and read a minute before the set-back: as long before the clock's reading,
        // which is as far ahead as it was set back by less than the jump.
        const DateTime now = ledger.Position;
        const double fast = std::max(0.0, each.Jump - back);
        // Come above the jump's top, what it was put right over passed, as the clock stands for it now: a day back
        // from here, half a minute on, sets it back by the day, and puts nothing right over again.
        if (!each.BackAway && back <= each.Played)
        {
            ClockLedger dayBack = ledger;
            dayBack.See(now.AddSeconds(30), false, *dayBack.LastSteady + TimeSpan::FromSeconds(30));
            dayBack.See(now.AddSeconds(30 - 86400), false, *dayBack.LastSteady + TimeSpan::FromSeconds(1));
            EXPECT_NEAR(dayBack.Behind.TotalSeconds(), 86400 + each.Behind, 2) << "a day back";
        }
        const DateTime bought = start.AddSeconds(each.Jump + 60);
        EXPECT_NEAR((bought - ledger.Overshoot(bought, now, true) - start).TotalSeconds(), 60 + fast, 2);
        const DateTime read = start.AddSeconds(each.Jump + each.Played - 60);
        EXPECT_NEAR((read - ledger.Overshoot(read, now) - start).TotalSeconds(), each.Played - 60 + fast, 2);
        // Read after it came there, as it runs on.
        ledger.See(now.AddSeconds(10), false, TimeSpan::FromSeconds(100000));
        ledger.See(now.AddSeconds(20), false, TimeSpan::FromSeconds(100010));
        const DateTime fresh = now.AddSeconds(10);
        EXPECT_EQ(ledger.Overshoot(fresh, now.AddSeconds(20)), TimeSpan{});
        EXPECT_EQ(ledger.Overshoot(fresh, now.AddSeconds(20), true), TimeSpan{});
        // Running on from where it came, the clock does not show again what it showed ahead: the move that settled a
        // moment stored ahead holds, however many steps put the clock right.
        EXPECT_FALSE(ledger.JumpedBackUpTo(ledger.AheadFrom(bought, now.AddSeconds(20), true)));
        // Jumped back up in front of the player to a little below where it was, it shows again what it showed ahead,
        // and a moment read there counts as it stands.
        const DateTime again = now.AddSeconds(back - 120);
        ledger.See(again, false, TimeSpan::FromSeconds(100011));
        EXPECT_EQ(ledger.Overshoot(read, again), TimeSpan{});
    }
}

/// Several jumps ahead in front of the player, each followed by longer play than it jumped; then the clock is set back
/// by about all of them at once. Where that brings it lies inside the last jump, as the play above the first made up
/// more than its length, or in time seen above all of them: it was put right over all of them, not into the last
/// alone, and what was read above the first counts from where it came by the time that it ran since, which leaves out
/// the later jumps.
TEST(ClockLedger, AClockSetBackByAllOfSeveralJumpsAfterLongerPlayAboveEachIsPutRightOverAllOfThem)
{
    const DateTime start(2026, 5, 4, 12);
    using Reading = PlayedReading;
    struct Case
    {
        const char* Name;
        double Jump;
        double Played;
        int Jumps;
        /// How far short of all of the jumps it is set back.
        double Short = 0;
        /// After which jump the moment is bought.
        int Bought = 1;
    };
    const Case cases[] = {
        {"two twenty-minute jumps, twenty-five minutes played after each", 1200, 1500, 2},
        {"three twenty-minute jumps, fifty minutes played after each", 1200, 3000, 3},
        {"two twenty-minute jumps, put right half a minute short", 1200, 1500, 2, 30},
        {"two ten-minute jumps, forty minutes played after each", 600, 2400, 2},
        {"three ten-minute jumps, twelve minutes played after each, into time seen between the last two", 600, 720, 3},
        {"three two-minute jumps, three minutes played after each", 120, 180, 3},
        {"four five-minute jumps, six minutes played after each", 300, 360, 4},
        {"three ten-minute jumps, twelve minutes played after each, bought after the second", 600, 720, 3, 0, 2},
        {"three ten-minute jumps, twelve minutes played after each, bought after the third", 600, 720, 3, 0, 3},
        {"three twenty-minute jumps, fifty minutes played after each, bought after the second", 1200, 3000, 3, 0, 2},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.Name);
        std::vector<Reading> path{{0}};
        double at = 0, real = 0;
        for (int jump = 0; jump < each.Jumps; ++jump)
        {
            at += each.Jump;
            path.push_back({at, 1});
            for (double played = 30; played <= each.Played; played += 30)
                path.push_back({at + played, 30});
            at += each.Played;
            real += 1 + each.Played;
        }
        const DateTime read = start.AddSeconds(at - 60);
        at -= each.Jumps * each.Jump - each.Short;
        path.push_back({at, 1});
        real += 1;
        ClockLedger ledger = Played(start, path);
        // A second short for each jump, as the reading there took a second.
        EXPECT_NEAR(ledger.Behind.TotalSeconds(), 0, 1 + each.Jumps);
        EXPECT_TRUE(ledger.IsPutRight() || !ledger.IsUnseen(ledger.Position));
        // Bought a minute after a jump, and read a minute before the set-back: as long after the start as time ran to
        // there, and the clock now reads as far ahead of that as it was put right short.
        const DateTime now = ledger.Position;
        const double before = (each.Bought - 1) * (each.Jump + each.Played),
                     realBefore = (each.Bought - 1) * (1 + each.Played);
        const DateTime bought = start.AddSeconds(before + each.Jump + 60);
        const double boughtAt = realBefore + 61 + each.Short;
        EXPECT_NEAR((bought - ledger.Overshoot(bought, now, true) - start).TotalSeconds(), boughtAt, 3);
        EXPECT_NEAR((read - ledger.Overshoot(read, now) - start).TotalSeconds(), real - 61 + each.Short, 3);
        // Ten minutes played on from there, over what is left of the last jump or in time seen, or up to a minute
        // below where the clock read before it was put right, where that comes first: the moment bought stays where
        // it settled.
        for (double played = 30; played <= std::min(600.0, each.Jumps * each.Jump - each.Short - 60); played += 30)
            path.push_back({at + played, 30});
        ledger = Played(start, path);
        EXPECT_NEAR((bought - ledger.Overshoot(bought, ledger.Position, true) - start).TotalSeconds(), boughtAt, 3)
            << "ten minutes on";
    }
}

/// A clock read `At()` seconds after a start, as the game's clock is read, keeping its count as it goes: what settles a
/// stored moment asks it. Each step moves it and the steady clock on; one made while the player was away is read
/// without the steady clock.
class SteppedClock : public CountedClock
{
public:
    explicit SteppedClock(DateTime start) : start(start) { Seen(); }

    DateTime UtcNow() const override { return start.AddSeconds(at); }
    DateTime Now() const override { return UtcNow(); }
    DateTime Today() const override { return UtcNow(); }
    const ClockLedger& Ledger() const { return ledger; }

    void Step(double seconds, double real, bool isAway = false)
    {
        at += seconds;
        steady += real;
        away = isAway;
        Seen();
        away = false;
    }

private:
    ClockLedger* Seen() const override
    {
        ledger.See(UtcNow(), away, away ? std::nullopt : std::optional(TimeSpan::FromSeconds(steady)));
        return &ledger;
    }

    DateTime start;
    double at = 0, steady = 100;
    bool away = false;
    mutable ClockLedger ledger;
};

/// A leg of a path of the clock: a step of `Step` seconds, in front of the player or while away, and `Played` seconds
/// of play after it, read every half minute.
struct PathLeg
{
    double Step;
    double Played;
    bool Away = false;
};

/// A path of legs on a stepped clock, with three stored starts read a minute after the first leg and settled as the
/// clock is read: a boost's, which moves back with what the clock is behind; a cycle's, which does not; and a claim's,
/// settled only as the clock is set back, as what the player opens now and then is.
class SettledPath
{
public:
    explicit SettledPath(DateTime start) : clock(start) {}

    /// Moves the clock by `seconds`, `took` of real time, and settles the starts.
    void Step(double seconds, double took, bool away = false)
    {
        clock.Step(seconds, took, away);
        real += took;
        if (Boost == DateTime::MaxValue)
            return;
        clock.Settle(Boost, BoostMade, {}, {}, true);
        if (const TimeSpan behind = clock.Behind(); behind != followed)
        {
            Boost -= behind - followed;
            followed = behind;
            clock.Settle(Boost, BoostMade, {}, {}, true);
        }
        clock.Settle(Cycle, CycleMade);
        if (seconds < 0)
            clock.Settle(Claim, ClaimMade);
    }
    /// Plays on for `seconds`, read every half minute.
    void Play(double seconds)
    {
        for (double played = 30; played <= seconds; played += 30)
            Step(30, 30);
    }
    /// Takes the legs, the starts read a minute after the first; `afterLeg(index)` after each leg and its play.
    void Take(const std::vector<PathLeg>& legs, const std::function<void(size_t)>& afterLeg = {})
    {
        for (size_t index = 0; index < legs.size(); ++index)
        {
            Step(legs[index].Step, legs[index].Away ? 0 : 1, legs[index].Away);
            if (index == 0)
            {
                Play(60);
                Boost = Cycle = Claim = clock.UtcNow();
                bought = real;
            }
            Play(legs[index].Played);
            if (afterLeg)
                afterLeg(index);
        }
    }
    /// How long ago the clock shows `start`, and how much real time passed since the starts were read.
    double Shows(DateTime start) const { return (clock.UtcNow() - start).TotalSeconds(); }
    double Passed() const { return real - bought; }

    SteppedClock clock;
    DateTime Boost = DateTime::MaxValue, Cycle = DateTime::MaxValue, Claim = DateTime::MaxValue;
    std::vector<ClockSettlement> BoostMade, CycleMade, ClaimMade;

private:
    TimeSpan followed;
    double real = 0, bought = 0;
};

/// Bought a minute after a jump ahead and settled as the clock is put right, a start stays where it settled however the
/// clock moves after: jumped back up past where it showed that start ahead, the clock shows it again, but put right
/// into that jump to there or above, as real time ran on past there meanwhile, it shows time that passed, and the start
/// holds where it settled, for good. So for a start that moves back with the clock, as a boost's does, for one that
/// does not, as a cycle's, and for one read only now and then, not while the clock was ahead again; so over one jump
/// or over several put right at once, put right again in steps, in the background, or after a later jump.
TEST(ClockLedger, AStartSettledOnAPutRightStaysSettledOverALaterJumpBackUpPastWhereItShowedItAheadAndItsPutRight)
{
    const DateTime start(2026, 5, 4, 12);
    constexpr double minute = 60, hour = 3600, day = 86400;
    struct Case
    {
        const char* Name;
        std::vector<PathLeg> Legs;
    };
    // An hour ahead, bought there, ten minutes played and put right; or twenty minutes ahead twice, bought after the
    // first and twenty-five minutes played after each, and put right over both at once.
    const auto anHour = [&](std::vector<PathLeg> then) {
        std::vector<PathLeg> legs{{hour, 9 * minute}};
        legs.insert(legs.end(), then.begin(), then.end());
        return legs;
    };
    const auto twoJumps = [&](std::vector<PathLeg> then) {
        std::vector<PathLeg> legs{{20 * minute, 24 * minute}, {20 * minute, 25 * minute}};
        legs.insert(legs.end(), then.begin(), then.end());
        return legs;
    };
    const Case cases[] = {
        {"an hour ahead again after forty-five minutes, put right",
         anHour({{-hour, 45 * minute}, {hour, 10 * minute}, {-hour, 0}})},
        {"the same after ten minutes, below where it showed the start ahead",
         anHour({{-hour, 10 * minute}, {hour, 10 * minute}, {-hour, 0}})},
        {"the same after forty-five minutes, put right in two halves",
         anHour({{-hour, 45 * minute}, {hour, 10 * minute}, {-hour / 2, minute}, {-hour / 2, 0}})},
        {"the same, put right in the background",
         anHour({{-hour, 45 * minute}, {hour, 10 * minute}, {-hour, 0, true}})},
        {"a day ahead again, put right", anHour({{-hour, 45 * minute}, {day, 10 * minute}, {-day, 0}})},
        {"ten minutes ahead again, put right",
         anHour({{-hour, 45 * minute}, {10 * minute, 15 * minute}, {-10 * minute, 0}})},
        {"an hour ahead again twice, each put right",
         anHour({{-hour, 45 * minute}, {hour, 10 * minute}, {-hour, 10 * minute}, {hour, 10 * minute}, {-hour, 0}})},
        {"two jumps put right at once, an hour ahead again, put right",
         twoJumps({{-40 * minute, 10 * minute}, {hour, 10 * minute}, {-hour, 0}})},
        {"the same, ten minutes ahead again after fifteen played",
         twoJumps({{-40 * minute, 10 * minute}, {10 * minute, 15 * minute}, {-10 * minute, 0}})},
        {"the same, first put right between runs",
         twoJumps({{-40 * minute, 10 * minute, true}, {10 * minute, 15 * minute}, {-10 * minute, 0}})},
        {"the same, two minutes ahead again",
         twoJumps({{-40 * minute, 10 * minute}, {2 * minute, 3 * minute}, {-2 * minute, 0}})},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.Name);
        SettledPath path(start);
        path.Take(each.Legs);
        for (const double later : {0.0, 10 * minute})
        {
            path.Play(later);
            EXPECT_NEAR(path.Shows(path.Boost), path.Passed(), 10) << "the boost, " << later << " s on";
            EXPECT_NEAR(path.Shows(path.Cycle), path.Passed(), 10) << "the cycle, " << later << " s on";
            EXPECT_NEAR(path.Shows(path.Claim), path.Passed(), 10) << "the claim, " << later << " s on";
            // The moves that settled them hold: none is taken back.
            for (const std::vector<ClockSettlement>* made : {&path.BoostMade, &path.CycleMade, &path.ClaimMade})
            {
                ASSERT_FALSE(made->empty());
                EXPECT_TRUE(std::ranges::none_of(*made, &ClockSettlement::Undone)) << later << " s on";
            }
        }
    }
}

/// Put right into a jump that it played above, the clock comes where it should: the play above made up for what lies
/// below where it comes. Set back later below that, in front of the player or in the background, it is set back by the
/// whole step, not put right over it; brought forward by as much again, it makes up for that. A boost bought ahead,
/// which follows what the clock is behind, keeps its length all the way, and a cycle begun with it, which does not,
/// is where it should be once the clock reads right again. So too where it was put right into a later jump first, and
/// over an earlier one then.
TEST(ClockLedger, ASetBackAfterAPutRightIntoAJumpIsASetBackAndComingForwardAsMuchMakesUpForIt)
{
    const DateTime start(2026, 5, 4, 12);
    constexpr double minute = 60, hour = 3600, day = 86400;
    struct Case
    {
        const char* Name;
        std::vector<PathLeg> Legs;
    };
    const Case cases[] = {
        {"an hour ahead, put right, three hours back in the background, forward again",
         {{hour, 45 * minute}, {-hour, 10 * minute}, {-3 * hour, 45 * minute, true}, {3 * hour, 0}}},
        {"a day ahead, put right, a day back, forward again",
         {{day, minute}, {-day, minute}, {-day, 45 * minute}, {day, 0}}},
        {"a day ahead, put right, an hour back in the background, forward again",
         {{day, minute}, {-day, 10 * minute}, {-hour, minute, true}, {hour, 0}}},
        {"an hour ahead, put right, five minutes back, three hours back, forward by both",
         {{hour, 45 * minute},
          {-hour, 10 * minute},
          {-5 * minute, minute},
          {-3 * hour, 10 * minute},
          {3 * hour + 5 * minute, 0}}},
        {"two jumps ahead, each put right, the later first",
         {{hour, 45 * minute}, {hour, 45 * minute}, {-hour, 10 * minute}, {-hour, 0}}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.Name);
        SettledPath path(start);
        path.Take(each.Legs, [&](size_t leg) {
            // Set back, it keeps its length; a jump ahead runs it on ahead.
            if (each.Legs[leg].Step < 0)
            {
                EXPECT_NEAR(path.Shows(path.Boost), path.Passed(), 10) << "the boost, after leg " << leg;
            }
        });
        EXPECT_NEAR(path.clock.Behind().TotalSeconds(), 0, 10);
        for (const double later : {0.0, 10 * minute})
        {
            path.Play(later);
            EXPECT_NEAR(path.Shows(path.Boost), path.Passed(), 10) << "the boost, " << later << " s on";
            EXPECT_NEAR(path.Shows(path.Cycle), path.Passed(), 10) << "the cycle, " << later << " s on";
        }
    }
}

/// Put right over a jump after longer play above it, the clock shows time that passed: the player played it out above
/// the jump. Set back later into what it jumped over, it is set back, as into any time seen, and behind by the whole
/// step: what was stored since it was put right waits for its time as it stands. Put right again, it is behind no more.
TEST(ClockLedger, AClockSetBackIntoAJumpThatItWasPutRightOverIsBehindByTheWholeStep)
{
    const DateTime start(2026, 5, 4, 12);
    using Reading = PlayedReading;
    struct Case
    {
        const char* Name;
        double Jump;
        double Played;
        double Back;
        bool BackAway = false;
    };
    const Case cases[] = {
        {"an hour, an hour and a minute played, set back half an hour", 3600, 3660, 1800},
        {"the same, set back while away", 3600, 3660, 1800, true},
        {"an hour, an hour and a minute played, set back a quarter of an hour", 3600, 3660, 900},
        {"an hour, an hour and a minute played, set back five minutes, into time seen", 3600, 3660, 300},
        {"ten minutes, forty-one played, set back forty-five", 600, 2460, 2700},
        {"two minutes, ten played, set back nineteen", 120, 600, 1140},
        {"an hour, three played, set back two and a half, into the jump", 3600, 10800, 9000},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.Name);
        std::vector<Reading> path = JumpedAndPlayedAbove(each.Jump, each.Played);
        // Put right by the jump, and ten minutes played.
        const double right = each.Played;
        path.push_back({right, 1});
        for (double played = 30; played <= 600; played += 30)
            path.push_back({right + played, 30});
        ASSERT_NEAR(Played(start, path).Behind.TotalSeconds(), 0, 2);
        const double at = right + 600 - each.Back;
        path.push_back({at, each.BackAway ? 0.0 : 1.0, each.BackAway});
        ClockLedger ledger = Played(start, path);
        EXPECT_NEAR(ledger.Behind.TotalSeconds(), each.Back, 2);
        EXPECT_FALSE(ledger.IsPutRight());
        // Read five minutes after it was put right: that moment stands for itself.
        const DateTime read = start.AddSeconds(right + 300);
        EXPECT_EQ(ledger.Overshoot(read, ledger.Position), TimeSpan{});
        // Played on half a minute, and put right again.
        path.push_back({at + 30, 30});
        path.push_back({right + 631, 1});
        EXPECT_NEAR(Played(start, path).Behind.TotalSeconds(), 0, 2);
    }
}

TEST(ClockLedger, AClockPutRightIntoTimeAwayAndPlayedThereThatJumpsAheadInFrontOfThePlayerIsPutRightFromThere)
{
    // Three hours away, ten minutes played, then the clock set back an hour, into the time away, which puts it right,
    // and half an hour played there. A jump ahead from there in front of the player did not pass: set back to half an
    // hour short of where it jumped from, the clock is put right over it, and behind by the half hour alone.
    const DateTime start(2026, 5, 4, 12);
    constexpr double hour = 3600, day = 86400, years = 3652 * day;
    const double back = 3 * hour + 630 - hour, at = back + 1800;
    for (const double ahead : {years, day, 2 * hour})
    {
        const ClockLedger ledger = Played(start, {{0},
                                                  {30, 30},
                                                  {3 * hour + 30, 0, true},
                                                  {3 * hour + 32, 2},
                                                  {3 * hour + 630, 598},
                                                  {back, 1},
                                                  {at, 1800},
                                                  {at + ahead, 1},
                                                  {at + ahead + 2, 2},
                                                  {at - 1800, 1}});
        EXPECT_NEAR(ledger.Behind.TotalSeconds(), 1800, 60) << ahead << " s ahead";
        EXPECT_TRUE(ledger.IsJumpedWhileRunning(start.AddSeconds(at + ahead / 2))) << ahead << " s ahead";
    }
}

TEST(ClockLedger, AClockSetBackIntoAJumpThatMadeUpForItsBeingBehindIsBehindByAsMuchAsBefore)
{
    // An hour back and played on, then a day ahead, which makes up for the hour and jumps over the rest, then a day
    // back: the clock is back in that jump, an hour below where it jumped over time nobody saw, and is behind by the
    // hour that it was behind before, as it is when it comes back into that time itself.
    const DateTime start(2026, 3, 2, 12);
    constexpr double hour = 3600, day = 86400;
    struct Case
    {
        const char* Name;
        bool Away;
    };
    for (const Case& each : {Case{"between runs", true}, Case{"in front of the player", false}})
    {
        ClockLedger ledger;
        for (const double at : {0.0, 30.0, 30 - hour, 80 - hour})
            ledger.See(start.AddSeconds(at));
        ledger.See(start.AddSeconds(80 - hour + day), each.Away);
        EXPECT_EQ(ledger.Behind, TimeSpan{}) << each.Name;
        ledger.See(start.AddSeconds(80 - hour));
        EXPECT_NEAR(ledger.Behind.TotalSeconds(), hour, 60) << each.Name;
    }
}

TEST(ClockLedger, AClockSetBackPastAJumpAndBroughtBackToWhereItWasShowsAgainWhatItShowedAhead)
{
    // Ahead in front of the player, then set back past where it jumped from and brought forward again, in the
    // background, to where it was: that jump made up for what the clock was behind, and so did not pass for real; nor
    // did the jump in front of the player that it came back over, and what was stored above it counts as it stood. Put
    // right into the jump instead, and brought back up there in the background, the clock may have shown time away.
    const DateTime start(2026, 5, 4, 12);
    constexpr double minute = 60, hour = 3600, day = 86400, years = 3652 * day;
    using Reading = PlayedReading;
    const auto path = [&](double ahead, double back, bool backAway, double forward, bool forwardAway) {
        const double top = 30 + ahead, at = top + 5;
        return std::vector<Reading>{{0},
                                    {30, 30},
                                    {top, 0},
                                    {at, 5},
                                    {at - back, 0, backAway},
                                    {at - back + 2, 2},
                                    {at - back + 2 + forward, 0, forwardAway}};
    };
    struct Case
    {
        const char* Name;
        std::vector<Reading> Readings;
        double Ahead;
        bool BackUp;
    };
    const Case cases[] = {
        {"six minutes ahead, a day back and forward in the background", path(6 * minute, day, true, day, true),
         6 * minute, true},
        {"set back in front of the player", path(6 * minute, day, false, day, true), 6 * minute, true},
        {"three hours ahead, a day back, forward between runs", path(3 * hour, day, true, day + 30, true), 3 * hour,
         true},
        {"ten years ahead, set back past them, forward again", path(years, years + day, true, years + day, true), years,
         true},
        {"brought forward in front of the player", path(6 * minute, day, true, day, false), 6 * minute, true},
        {"brought forward only part of the way", path(6 * minute, day, true, day / 2, true), 6 * minute, false},
        {"put right into the jump, then up there in the background",
         path(6 * minute, 3 * minute + 5, false, 3 * minute, true), 6 * minute, false},
    };
    for (const Case& each : cases)
    {
        const ClockLedger ledger = Played(start, each.Readings);
        const DateTime top = start.AddSeconds(30 + each.Ahead);
        EXPECT_EQ(ledger.JumpedBackUpTo(top), each.BackUp) << each.Name;
        if (each.BackUp)
        {
            EXPECT_EQ(ledger.Behind, TimeSpan{}) << each.Name;
            EXPECT_TRUE(ledger.IsJumpedWhileRunning(top.AddSeconds(-1))) << each.Name;
        }
    }
}

TEST(ClockLedger, StepsAheadFasterThanTheGameReadsTheClockAreOneJumpReadInPieces)
{
    // Moved on in steps of 50 s a fifth of a second apart, the clock is read once in a while: a jump of 250 s, a frame
    // in which it barely runs, another jump. Together they are one jump, as far back as where the first began; a
    // second of play between them keeps them apart.
    const DateTime start(2026, 5, 4, 12);
    struct Case
    {
        const char* Name;
        double Between;
        bool One;
    };
    for (const Case& each : {Case{"a frame apart", 0.1, true}, Case{"a second of play apart", 1.5, false}})
    {
        const ClockLedger ledger = Played(start, {{0},
                                                  {30, 30},
                                                  {280, 0.2},
                                                  {280 + each.Between, each.Between},
                                                  {530 + each.Between, 0.2},
                                                  {531 + each.Between, 1}});
        EXPECT_EQ(ledger.IsJumpedThrough(start.AddSeconds(40), start.AddSeconds(520)), each.One) << each.Name;
    }
}

TEST(ClockLedger, KnowsWhatTheClockJumpedOverWhileItWasBehind)
{
    // Brought forward while behind, the clock makes up for what it was set back by, but it never showed the time it
    // jumped over: coming back there, it shows again what it had only jumped over, and is behind by as much again.
    const DateTime start(2026, 3, 2, 12);
    constexpr double day = 86400, quarter = day / 4;
    struct Case
    {
        const char* Name;
        std::vector<double> Readings;
        double Probe;
        bool Jumped;
        double Behind;
    };
    const Case cases[] = {
        {"set back only", {0, 30, -day + 30}, -day / 2, false, day},
        {"brought forward part of the way", {0, 30, -day + 30, -2 * quarter + 30}, -3 * quarter, true, 2 * quarter},
        {"and set back into what it jumped over",
         {0, 30, -day + 30, -2 * quarter + 30, -3 * quarter},
         -3 * quarter,
         true,
         3 * quarter},
        {"and set back into it in two steps",
         {0, 30, -day + 30, -2 * quarter + 30, -2 * quarter - 2000, -3 * quarter},
         -3 * quarter,
         true,
         3 * quarter},
        {"and run over it",
         {0, 30, -day + 30, -2 * quarter + 30, -3 * quarter, -3 * quarter + 40, -3 * quarter + 80},
         -3 * quarter + 60,
         false,
         3 * quarter},
        {"brought forward past all it was behind", {0, 30, -day + 30, day}, -day / 2, true, 0},
    };
    for (const Case& each : cases)
    {
        ClockLedger ledger;
        for (const double reading : each.Readings)
        {
            // As after a kill: what it jumped over is kept with the count.
            ledger = FromJson<ClockLedger>(ToJson(ledger));
            ledger.See(start.AddSeconds(reading));
        }
        EXPECT_EQ(ledger.IsJumped(start.AddSeconds(each.Probe)), each.Jumped) << each.Name;
        EXPECT_NEAR(ledger.Behind.TotalSeconds(), each.Behind, 60) << each.Name;
    }
}
} // namespace

namespace
{
TEST(ClockLedger, AHostileRecordIsBoundedAtTheFirstReading)
{
    // A cloud copy from another phone may hold any stretches at all: a million, apart or overlapping, reversed, up
    // to either end of time. The first reading leaves a few, in time order and apart, and the clock still counts.
    const DateTime now(2026, 3, 2, 12);
    constexpr double hour = 3600;
    struct Case
    {
        const char* Name;
        std::function<ClockLedger::Stretch(int)> Make;
        bool AllOfTime;
    };
    const Case cases[] = {
        {"a million apart",
         [now](int each) {
             const DateTime from = now.AddSeconds(((each - 500'000) * 2 + 1) * hour);
             return ClockLedger::Stretch{from, from.AddSeconds(hour)};
         },
         false},
        {"overlapping and reversed, and all of time",
         [now](int each) {
             const DateTime from = now.AddSeconds((each % 1000 - 500) * hour);
             return ClockLedger::Stretch{from, from.AddSeconds((each % 7 - 2) * 2 * hour)};
         },
         true},
    };
    for (const Case& each : cases)
    {
        ClockLedger ledger{.Latest = DateTime::MaxValue, .Position = DateTime::MinValue.AddTicks(1)};
        for (int stretch = 0; stretch < 1'000'000; ++stretch)
            ledger.Unseen.push_back(each.Make(stretch));
        if (each.AllOfTime)
            ledger.Unseen.push_back({DateTime::MinValue, DateTime::MaxValue});
        ledger.See(now);
        ASSERT_LE(ledger.Unseen.size(), ClockLedger::MostStretches) << each.Name;
        for (size_t stretch = 0; stretch < ledger.Unseen.size(); ++stretch)
        {
            EXPECT_LT(ledger.Unseen[stretch].From, ledger.Unseen[stretch].To) << each.Name;
            if (stretch > 0)
            {
                EXPECT_LE(ledger.Unseen[stretch - 1].To, ledger.Unseen[stretch].From) << each.Name;
            }
        }
        ledger.See(now.AddSeconds(1));
        // Joined rather than forgotten, so that no jump is lost: as in a save that never kept count.
        EXPECT_EQ(ledger.Overshoot(now.AddSeconds(hour), now.AddSeconds(2)),
                  TimeSpan::FromTicks(3598 * TimeSpan::TicksPerSecond))
            << each.Name;
    }
}
} // namespace

namespace
{
TEST(ClockLedger, AClockSetBackBelowWhereItJumpedAheadWhileBehindIsBehindByAsMuchAsBefore)
{
    // Set back, then brought forward in small steps in front of the player, each a jump of its own that makes up for
    // some of what the clock is behind, and ten years ahead in the background, which makes up for the rest. Put right
    // a little into those years between runs, moved back and forward in small steps, and set back to where the steps
    // began, the clock is behind by as much as it was there: the years made up for what it was behind, as the steps
    // did, and are undone with them.
    const DateTime start(2026, 5, 4, 12);
    constexpr double behind = 10000, years = 3652 * 86400.0;
    using Reading = PlayedReading;
    // From where the clock was set back to, a step that it runs, then jumps of 250 s a second apart, `count` of them.
    const auto steps = [](std::vector<Reading>& readings, double by, int count) {
        for (int step = 0; step < count; ++step)
            readings.push_back({readings.back().At + by, 1});
    };
    const auto path = [&](bool putRight, double below = 0) {
        std::vector<Reading> readings{{0}, {30, 30}, {30 - behind, 1}, {32 - behind, 2}, {82 - behind, 1}};
        steps(readings, 250, 8);
        const double top = readings.back().At + years;
        readings.push_back({top, 0, true});
        readings.push_back({top + 2, 2});
        double real = 2;
        if (putRight)
        {
            readings.push_back({top - 67153, 0, true});
            readings.push_back({top - 67151, 2});
            steps(readings, -250, 8);
            readings.push_back({readings.back().At + 50, 1});
            steps(readings, 250, 7);
            readings.push_back({readings.back().At + 200, 1});
            real += 18;
        }
        readings.push_back({32 - behind + 9 + real - below, 0, true});
        return readings;
    };
    // Further below than the steps reach, it is set back past the years, which may have passed.
    constexpr double hour = 3600;
    ExpectBehind(
        start, {
                   {"ten years ahead after the steps, and back", path(false), behind},
                   {"put right a little into them, and back", path(true), behind},
                   {"ten years ahead after the steps, and an hour below", path(false, hour), years + 2000 + 41 + hour},
               });
}
} // namespace

namespace
{
TEST(ClockLedger, AClockBehindThatJumpsAheadInFrontOfThePlayerPastWhereItStoodForIsPutRightOverThatJump)
{
    // A day away, the clock put right into it and set back below it. Brought forward in front of the player by more
    // than it is behind, the clock makes up for that and lands beyond the time that it stands for: in the day above
    // where it was put right to, time that it is known to have run ahead over, or in time that it ran over since while
    // behind; either way it jumped there ahead, so that it is not behind, but ahead. Sent ten years further and set
    // back to where it was, it is put right over both jumps, and is as far behind as before.
    const DateTime start(2026, 5, 4, 12);
    constexpr double day = 86400, years = 3652 * day, putRight = 28000, back = 59050;
    using Reading = PlayedReading;
    const double low = putRight + 2 - back;
    const std::vector<Reading> before{{0}, {1}, {day, 0, true}, {putRight}, {putRight + 1}, {putRight + 2}, {low}};
    const auto path = [&](std::vector<Reading> more) {
        std::vector<Reading> readings = before;
        readings.insert(readings.end(), more.begin(), more.end());
        return readings;
    };
    ExpectBehind(start, {
                            {"set back below the day", before, back},
                            {"forward into the day", path({{low + 1}, {low + 76204}}), 0},
                            {"forward into the day, ten years more, and back in front of the player",
                             path({{low + 1}, {low + 76204}, {low + 76204 + years}, {low + 2}}), back},
                            {"forward into the day, ten years more, and back in the background",
                             path({{low + 1}, {low + 76204}, {low + 76204 + years}, {low + 2, 0, true}}), back},
                            // Six days played behind, the clock has run over the day: what it showed there ahead is
                            // time seen now, but the jump still goes beyond the time that it stands for.
                            {"six days played, forward past where it stands for, ten years more, and back",
                             path({{low + 6 * day, 6 * day},
                                   {low + 6 * day + 76204},
                                   {low + 6 * day + 76204 + years},
                                   {low + 6 * day + 2, 0, true}}),
                             back},
                        });
}

/// How a leg of a path moves the clock.
enum class Way
{
    /// One jump in front of the player.
    Run,
    /// While the player is away, in the background or between runs.
    Away,
    /// In forty small steps in front of the player, each shorter than a jump, faster than real time.
    Steps
};

struct Leg
{
    double Seconds;
    Way How;
};

/// The readings of `legs` after the last of `readings`, each followed by a second of play.
void Take(std::vector<PlayedReading>& readings, const std::vector<Leg>& legs)
{
    for (const Leg& leg : legs)
    {
        const double at = readings.back().At;
        if (leg.How == Way::Steps)
            for (int step = 1; step <= 40; ++step)
                readings.push_back({at + leg.Seconds * step / 40, 0.2});
        else
            readings.push_back({at + leg.Seconds, leg.How == Way::Run ? 0.1 : 0, leg.How == Way::Away});
        readings.push_back({readings.back().At + 1, 1});
    }
}

/// Set back by `behind` and played for half an hour, then `legs`; where the path began, in seconds after the start, is
/// `from`.
std::vector<PlayedReading> Path(double behind, const std::vector<Leg>& legs, double& from)
{
    std::vector<PlayedReading> readings{{0}, {30, 30}, {30 - behind, 0, true}, {32 - behind, 2}};
    readings.push_back({readings.back().At + 1800, 1800});
    from = readings.back().At;
    Take(readings, legs);
    return readings;
}

TEST(ClockLedger, TimeAwayBegunWhileTheClockRunsAheadIsPutRightWithThatRunAhead)
{
    // Years ahead in front of the player, not put right to near where the clock jumped from, and then time away: the
    // clock still showed years that did not pass, and what it went on to show away is part of that run ahead. Set back
    // past where it jumped from, it is put right over the time away as over the jump, and is behind by what it was
    // before the path. Put right to near where it jumped from, it runs as time does, and time away from there may
    // have passed (AClockSetBackPastAJumpInFrontOfThePlayerIsPutRightOverWhatDidNotPass).
    const DateTime start(2026, 5, 4, 12);
    constexpr double day = 86400, years = 3652 * day;
    struct Case
    {
        const char* Name;
        double Behind;
        std::vector<Leg> Legs;
        /// How far short of where the path began it comes back: the clock is behind by as much more.
        double Short = 0;
        bool BackAway = true;
    };
    const Case cases[] = {
        {"ten years ahead, small steps back, a day away, ten years ahead, small steps on, and back in the background",
         170922,
         {{years, Way::Run}, {-2000, Way::Steps}, {day, Way::Away}, {years, Way::Run}, {2000, Way::Steps}}},
        {"a day away, small steps on, ten years ahead, ten hours away, and back in the background",
         170383,
         {{day, Way::Away}, {2000, Way::Steps}, {years, Way::Run}, {36874, Way::Away}}},
        {"ten years ahead, ten hours away, and back to ten minutes short in the background",
         0,
         {{years, Way::Run}, {36874, Way::Away}},
         600},
        {"the same, a day behind before", day, {{years, Way::Run}, {36874, Way::Away}}, 600},
        {"the same, back in front of the player", day, {{years, Way::Run}, {36874, Way::Away}}, 600, false},
    };
    for (const Case& each : cases)
    {
        double from = 0;
        std::vector<PlayedReading> readings = Path(each.Behind, each.Legs, from);
        readings.push_back({from - each.Short, each.BackAway ? 0 : 0.1, each.BackAway});
        const ClockLedger ledger = Played(start, readings);
        EXPECT_NEAR(ledger.Behind.TotalSeconds(), each.Behind + each.Short, 60) << each.Name;
    }
}

TEST(ClockLedger, TimeAwayFromAClockThatWasRightAndPutRightALittleIntoMayHavePassedWhenTheClockIsSetBackPastIt)
{
    // Hours away from a clock that was right, put right a little by small steps into that time away, then a day ahead
    // in front of the player from there, and set back to ten minutes before the time away began: the day did not pass,
    // nor did what the small steps put right, but the rest of the time away may have, and counts in what the clock is
    // behind. The same readings come from a clock moved on in the background with no time passing: the count cannot
    // tell the two apart.
    const DateTime start(2026, 5, 4, 12);
    constexpr double hour = 3600;
    double from = 0;
    std::vector<PlayedReading> readings =
        Path(0, {{10 * hour, Way::Away}, {-2000, Way::Steps}, {88465, Way::Run}}, from);
    readings.push_back({from - 600, 0.1});
    const ClockLedger ledger = Played(start, readings);
    EXPECT_NEAR(ledger.Behind.TotalSeconds(), 10 * hour - 2000 + 600, 60);
}

/// What a stretch took in as seen, where in it not known, may have been seen before a later jump went over all of it:
/// an hour ahead in front of the player from the bottom of such a stretch, two minutes played (or longer than the
/// hour), a day ahead in the background and put right by both in the background, the clock comes where it would had it
/// never moved, and is not behind. Put right three minutes further, it is set back.
TEST(ClockLedger, AClockPutRightOverJumpsThroughTimeTakenInAsSeenIsNotBehind)
{
    const DateTime start(2026, 5, 4, 12);
    struct Case
    {
        const char* Name;
        int Played;
        double Further;
        bool Behind;
    };
    for (const Case& each : {Case{"put right by both jumps", 12, 0, false},
                             {"three minutes further", 12, 180, true},
                             {"put right by both jumps after longer play than the hour", 370, 0, false},
                             {"three minutes further after longer play than the hour", 370, 180, true}})
    {
        ClockLedger ledger;
        ledger.Latest = start.AddSeconds(3650 * 86400.0);
        ledger.Position = ledger.StoodSince = ledger.RanOnFrom = ledger.RightAt = start;
        ledger.StoodReadUpTo = DateTime::MinValue;
        ledger.Unseen = {{start, start.AddSeconds(2 * 86400.0), false, TimeSpan::FromSeconds(40)},
                         {ledger.Latest, DateTime::MaxValue}};
        double at = 0.5;
        ledger.See(start.AddSeconds(at));
        at += 3600;
        ledger.See(start.AddSeconds(at));
        for (int step = 0; step < each.Played; ++step)
            ledger.See(start.AddSeconds(at += 10));
        at += 86400;
        ledger.See(start.AddSeconds(at), true);
        ledger.See(start.AddSeconds(at += 2));
        at -= 90000 + each.Further;
        ledger.See(start.AddSeconds(at), true);
        EXPECT_EQ(ledger.Behind > TimeSpan::FromSeconds(120), each.Behind)
            << each.Name << ": behind by " << ledger.Behind.TotalSeconds() << " s";
        if (!each.Behind)
        {
            EXPECT_EQ(ledger.Behind, TimeSpan{}) << each.Name;
        }
    }
}

TEST(ClockLedger, AClockPutRightToLessThanAJumpBelowWhereItJumpedFromIsPutRightOverThatJump)
{
    // A day ahead while the player was away, then put right by hand to half a minute before the time that it really
    // is: that is put right over the day, within the slack of a jump, and the clock is behind by the half minute, as
    // it is when it is put right to where it jumped from and then set back half a minute. A clock that was behind
    // before the day is behind by as much again, and by the half minute. Ten minutes below where it jumped from, the
    // day may have passed, and counts in what the clock is behind.
    const DateTime start(2026, 5, 4, 12);
    constexpr double minute = 60, day = 86400;
    struct Case
    {
        const char* Name;
        double Behind;
        Way How;
        double Short;
        double Expected;
    };
    const Case cases[] = {
        {"a day away, half a minute short", 0, Way::Away, minute / 2, minute / 2},
        {"a day away, fifty-five seconds short", 0, Way::Away, 55, 55},
        {"a day away, put right to where it jumped from", 0, Way::Away, 0, 0},
        {"a day in front of the player, half a minute short", 0, Way::Run, minute / 2, minute / 2},
        {"behind by half a day, a day away, half a minute short", day / 2, Way::Away, minute / 2, day / 2 + minute / 2},
        {"a day away, ten minutes short", 0, Way::Away, 10 * minute, day + 10 * minute},
    };
    for (const Case& each : cases)
    {
        double from = 0;
        std::vector<PlayedReading> readings = Path(each.Behind, {{day, each.How}}, from);
        readings.push_back({from - each.Short, 0.1});
        readings.push_back({from - each.Short + 1, 1});
        const ClockLedger ledger = Played(start, readings);
        EXPECT_NEAR(ledger.Behind.TotalSeconds(), each.Expected, 5) << each.Name;
    }
}

TEST(ClockLedger, AClockBehindBelowTimeThatItRanAheadOverIsBackWhereItWasWhenItComesBackToWhereItsJumpsBegan)
{
    // Small steps ahead in front of the player, put right, then set back by well over a day and played for six: the
    // latest that the clock showed lies above the time that it stands for by what the steps ran ahead. Then a path:
    // three hours ahead, small steps back, a day ahead between runs and a day in the background, which makes up for
    // what it was behind, goes on over what the steps ran ahead over, and on into time nobody saw; and back to where
    // the path began. None of the path passed: the clock is behind by what it was before it, and the seconds played.
    const DateTime start(2026, 5, 4, 12);
    constexpr double hour = 3600, day = 86400, behind = 145188;
    std::vector<PlayedReading> readings{{0}, {30, 30}};
    Take(readings, {{2000, Way::Steps}, {2000, Way::Steps}, {-4000, Way::Run}});
    readings.push_back({readings.back().At - behind, 0.1});
    readings.push_back({readings.back().At + 6 * day, 6 * day});
    const double from = readings.back().At;
    const size_t pathFrom = readings.size();
    Take(readings, {{3 * hour, Way::Run}, {-2000, Way::Steps}, {day, Way::Away}, {day, Way::Away}});
    readings.push_back({from, 0.1});
    double played = 0;
    for (size_t index = pathFrom; index < readings.size(); ++index)
        played += readings[index].Real;
    const ClockLedger ledger = Played(start, readings);
    EXPECT_NEAR(ledger.Behind.TotalSeconds(), behind + played, 60);
}

TEST(ClockLedger, AClockBroughtForwardIntoAJumpThatMadeUpForItsBeingBehindIsBehindByWhatThatJumpHadStillToMakeUp)
{
    // An hour behind, set back a little further, then a day ahead in the background, which makes up for what the clock
    // is behind and jumps over the rest; ten years back, and brought forward again into what the day made up for. The
    // clock is back in that jump, as it is when it is set back into it from above: behind by what the jump had still to
    // make up there, and what it went on over in the background is as it was.
    const DateTime start(2026, 5, 4, 12);
    constexpr double hour = 3600, day = 86400, years = 3652 * day;
    using Reading = PlayedReading;
    const double at = 82 - hour;
    const auto path = [&](std::vector<Reading> then) {
        std::vector<Reading> readings{{0},
                                      {30, 30},
                                      {32 - hour, 2},
                                      {at, 50},
                                      {at - 2000, 1},
                                      {at - 1998, 2},
                                      {at + day, 0, true},
                                      {at + day + 2, 2}};
        readings.insert(readings.end(), then.begin(), then.end());
        return readings;
    };
    ExpectBehind(
        start,
        {
            {"set back into it", path({{at + 2, 1}}), hour},
            {"ten years back, forward into it in front of the player",
             path({{at + day - years, 0, true}, {at + day - years + 2, 2}, {at + 4, 1}}), hour},
            {"the same between runs", path({{at + day - years, 0, true}, {at + day - years + 2, 2}, {at + 4, 0, true}}),
             hour},
            {"ten years back, three hours ahead and back between runs, forward into it in front of the player",
             path({{at + day - years, 0, true},
                   {at + day - years + 2, 2},
                   {at + day - years + 2 + 3 * hour, 0, true},
                   {at + day - years + 4 + 3 * hour, 2},
                   {at + day - years + 4, 1},
                   {at + 6, 1}}),
             hour},
            {"ten years back, forward into it half an hour short",
             path({{at + day - years, 0, true}, {at + day - years + 2, 2}, {at + 4 - hour / 2, 1}}), 1.5 * hour},
            {"ten years back, run an hour, forward into it",
             path({{at + day - years, 0, true},
                   {at + day - years + 2, 2},
                   {at + day - years + 2 + hour, hour},
                   {at + 4, 1}}),
             2 * hour},
            // Into the day itself: in the background, that may have passed.
            {"ten years back, forward above what it made up for",
             path({{at + day - years, 0, true}, {at + day - years + 2, 2}, {at + day / 2, 1}}), 0},
            {"ten years back, forward short of where the day began",
             path({{at + day - years, 0, true}, {at + day - years + 2, 2}, {at - 2000 - hour, 1}}), day + 2000 + hour},
        });
    // Brought forward after the set-back by jumps of 250 s in front of the player, each of which made up for some of
    // what the clock was behind, before ten years in the background made up for the rest: landing where those jumps
    // began, it is back in them too.
    constexpr double behind = 10000;
    std::vector<Reading> steps{{0}, {30, 30}, {30 - behind, 1}, {32 - behind, 2}, {82 - behind, 1}};
    for (int step = 0; step < 8; ++step)
        steps.push_back({steps.back().At + 250, 1});
    const double top = steps.back().At + years;
    steps.insert(steps.end(), {{top, 0, true}, {top + 2, 2}, {top + 2 - 2 * years, 0, true}, {top + 4 - 2 * years, 2}});
    steps.push_back({32 - behind + 9 + 4, 1});
    ExpectBehind(start, {{"after jumps in front of the player, forward to where they began", steps, behind}});
}
} // namespace

namespace
{
TEST(ClockLedger, AClockSetBackIntoAJumpThatMadeUpForItsBeingBehindIsPutRightOverAllThatCameAboveIt)
{
    // A clock behind, brought forward by a jump that makes up for that and jumps on over time nobody saw, and moved on
    // further from there. Set back into what that jump made up for, it is back in that jump, as it is when it comes
    // back into what the jump went on over: all that the clock showed above, following on from that, is put right
    // over with it, in front of the player or away, and it is behind by what the jump had still to make up there. So
    // too, set back to where several such jumps began, in front of the player, between runs or in the background: the
    // clock is back where it was before all of them, and none of them passed.
    constexpr double day = 86400, years = 3652 * day;
    struct Case
    {
        const char* Name;
        double Behind;
        std::vector<Leg> Legs;
        /// How far above where the path began the clock is set back to, and whether in the background.
        double Above = 0;
        bool Away = false;
    };
    const Case cases[] = {
        {"set back further, a day between runs, three hours in the background, and back",
         45473,
         {{-10800, Way::Away}, {76458, Way::Away}, {10800, Way::Away}}},
        {"ten years between runs, ten in the background, a day back, small steps on, and back",
         53732,
         {{years, Way::Away}, {years, Way::Away}, {-day, Way::Away}, {2000, Way::Steps}}},
        {"three hours ahead, small steps back, a day between runs, a day in the background, back in front",
         145190,
         {{10800, Way::Run}, {-2000, Way::Steps}, {day, Way::Away}, {day, Way::Away}},
         10},
        {"three hours between runs, ten years in the background, a day in front, back in the background",
         166529,
         {{10800, Way::Away}, {years, Way::Away}, {81036, Way::Run}},
         10,
         true},
    };
    const DateTime start(2026, 5, 4, 12);
    for (const Case& each : cases)
    {
        double from = 0;
        std::vector<PlayedReading> readings = Path(each.Behind, each.Legs, from);
        readings.push_back({from + each.Above, each.Away ? 0 : 0.1, each.Away});
        readings.push_back({from + each.Above + 1, 1});
        const ClockLedger ledger = Played(start, readings);
        EXPECT_NEAR(ledger.Behind.TotalSeconds(), each.Behind, 60) << each.Name;
    }
}

TEST(ClockLedger, TimeAwayAfterAClockPutRightNearTheTopOfAJumpWhileBehindMayHavePassedWhenItIsSetBackIntoThatJump)
{
    // Behind, ten years ahead in the background, which first makes up for that, and put right to a little above where
    // it made up to; then three hours away, and set back to where the jump began. Put right to less than a jump above
    // that top, the clock was right: the time away may have passed, and counts in what it is behind. Put right to
    // more than a jump above it, it still ran ahead, and the time away that followed did not pass either.
    constexpr double hour = 3600, years = 3652 * 86400.0, behind = 45473;
    struct Case
    {
        double Above;
        double Behind;
    };
    const Case cases[] = {{8, behind + 3 * hour}, {50, behind + 3 * hour}, {70, behind}, {600, behind}};
    const DateTime start(2026, 5, 4, 12);
    for (const Case& each : cases)
    {
        double from = 0;
        std::vector<PlayedReading> readings =
            Path(behind, {{behind + years, Way::Away}, {-(years - each.Above), Way::Run}, {3 * hour, Way::Away}}, from);
        readings.push_back({from, 0.1});
        const ClockLedger ledger = Played(start, readings);
        EXPECT_NEAR(ledger.Behind.TotalSeconds(), each.Behind, 60) << each.Above << " s above";
    }
}

TEST(ClockLedger, TimeAwayInALaterJumpInTheBackgroundMayHavePassedWhenTheClockIsSetBackIntoAnEarlierOne)
{
    // Behind, ten years back and forward again to where it was in the background, then away for hours more than it is
    // behind, and five years back. That lands in what the first jump forward made up for, not in what the later one
    // did: the later jump made up for what the clock was behind, and the hours that it went on over may have passed,
    // as time away from a clock that comes up to where it was does.
    constexpr double hour = 3600, years = 3652 * 86400.0;
    const DateTime start(2026, 5, 4, 12);
    for (const double behind : {45473.0, 65000.0})
    {
        double from = 0;
        std::vector<PlayedReading> readings =
            Path(behind, {{-years, Way::Away}, {years, Way::Away}, {behind + 6 * hour, Way::Away}}, from);
        readings.push_back({from - years / 2, 0.1});
        const ClockLedger ledger = Played(start, readings);
        EXPECT_NEAR(ledger.Behind.TotalSeconds(), years / 2 + behind + 6 * hour, 60) << behind << " s behind";
    }
}
} // namespace

namespace
{
/// Ten years away, put right to a little above where the clock jumped from, set back by `behind` and played for a day,
/// which runs into what the clock ran ahead over; where the day ended, in seconds after the start, is `from`.
std::vector<PlayedReading> BehindInTimeThatTheClockRanAheadOver(double behind, double& from)
{
    constexpr double years = 3652 * 86400.0, day = 86400;
    std::vector<PlayedReading> readings{{0},       {years, 0, true},     {years + 1, 1},    {1000, 0.1},
                                        {1001, 1}, {1001 - behind, 0.1}, {1002 - behind, 1}};
    readings.push_back({readings.back().At + day, day});
    readings.push_back({readings.back().At + 1, 1});
    from = readings.back().At;
    return readings;
}

TEST(ClockLedger, AClockSetBackIntoAJumpThatMadeUpForItsBeingBehindInTimeNobodySawIsBehindByWhatItHadStillToMakeUp)
{
    // Behind and standing in time that it ran ahead over, brought forward by jumps that make up for that, and set
    // back to a little above where the first began. That is time nobody saw, but the clock showed it only because it
    // was behind: it is back in those jumps, as it is when that part was seen, and behind by what they had still to
    // make up above it. Set back above all that they made up for, it is put right.
    constexpr double years = 3652 * 86400.0, behind = 50000;
    struct Case
    {
        const char* Name;
        std::vector<Leg> Legs;
        double Above;
        bool Away;
        double Behind;
    };
    const Case cases[] = {
        {"ten years and small steps, back to twelve seconds above, in the background",
         {{years, Way::Away}, {2000, Way::Steps}},
         12,
         true,
         behind},
        {"the same, in front of the player", {{years, Way::Away}, {2000, Way::Steps}}, 12, false, behind},
        {"ten years and small steps, back to ten minutes above",
         {{years, Way::Away}, {2000, Way::Steps}},
         600,
         true,
         behind - 600},
        {"ten years and small steps, back above all that the jump made up for",
         {{years, Way::Away}, {2000, Way::Steps}},
         behind + 600,
         true,
         0},
        {"hours and hours more, each less than behind, and back",
         {{33165, Way::Away}, {15000, Way::Away}},
         5,
         true,
         behind},
    };
    const DateTime start(2026, 5, 4, 12);
    for (const Case& each : cases)
    {
        double from = 0;
        std::vector<PlayedReading> readings = BehindInTimeThatTheClockRanAheadOver(behind, from);
        Take(readings, each.Legs);
        readings.push_back({from + each.Above, each.Away ? 0 : 0.1, each.Away});
        readings.push_back({from + each.Above + 1, 1});
        const ClockLedger ledger = Played(start, readings);
        EXPECT_NEAR(ledger.Behind.TotalSeconds(), each.Behind, 60) << each.Name;
    }
}

TEST(ClockLedger, AClockSetBackJustBelowJumpsThatMadeUpForItsBeingBehindInTimeItRanAheadOverIsSetBackByTheWholeStep)
{
    // Behind in time that it ran ahead over, brought forward by jumps of a few minutes each, each making up for as
    // much, back down by as many, and then half a minute below where they began, into time seen: that is a set-back by
    // the whole step, nothing that the clock showed above is put right, and it is behind by the half minute more.
    constexpr double behind = 50000;
    double from = 0;
    std::vector<PlayedReading> readings = BehindInTimeThatTheClockRanAheadOver(behind, from);
    std::vector<Leg> legs(8, {250, Way::Run});
    legs.insert(legs.end(), 8, {-251, Way::Run});
    Take(readings, legs);
    readings.push_back({from - 30, 0.1});
    readings.push_back({from - 29, 1});
    const ClockLedger ledger = Played(DateTime(2026, 5, 4, 12), readings);
    EXPECT_NEAR(ledger.Behind.TotalSeconds(), behind + 31, 5);
}

TEST(ClockLedger, TimeAwayThatAJumpMadeUpForWhileTheClockWasBehindInTimeSeenPutsItRightWhenItIsSetBackIntoThat)
{
    // Three hours away, a day back in front of the player, below them, and a day forward in the background: that
    // jump made up for the day over time seen and the time away. The clock never showed the time away while behind:
    // set back into it, the clock is put right, as it is into any time away. So too when the jump went on above the
    // time that the clock stood for, over years that it had been put right into.
    const DateTime start(2026, 5, 4, 12);
    constexpr double day = 86400, hour = 3600, hours = 3 * hour, years = 3652 * day;
    struct Case
    {
        const char* Name;
        std::vector<PlayedReading> Readings;
    };
    const Case cases[] = {
        {"a day back and forward again",
         {{0},
          {hours, 0, true},
          {hours + 1, 1},
          {hours + 1 - day, 0.1},
          {hours + 2 - day, 1},
          {hours + 2, 0, true},
          {hours + 3, 1},
          {5, 0, true},
          {6, 1}}},
        {"two hours back and three forward, into years put right into",
         {{0},
          {hour, 0, true},
          {hour + 2, 2},
          {hour + 2 + years, 0, true},
          {hour + 4 + years, 2},
          {hour + 10, 0, true},
          {hour + 12, 2},
          {hour + 1800, 1788},
          {1800 - hour, 0.1},
          {1805 - hour, 5},
          {1805 + 2 * hour, 0, true},
          {1810 + 2 * hour, 5},
          {1800, 0, true},
          {1801, 1}}},
    };
    for (const Case& each : cases)
        EXPECT_NEAR(Played(start, each.Readings).Behind.TotalSeconds(), 0, 60) << each.Name;
}

TEST(ClockLedger, AClockBackInAJumpThatMadeUpForItsBeingBehindInTimeNobodySawIsBehindByWhatItHasStillToCome)
{
    // Set back into that jump as above, and brought forward by less than it is behind, in the background or in front
    // of the player: it shows that time only because it is behind, and makes up for as much; set back again from
    // there, it is behind by as much more. Brought forward past the time that it stands for, it is put right.
    constexpr double behind = 50000;
    constexpr Way away = Way::Away;
    struct Case
    {
        const char* Name;
        std::vector<Leg> Legs;
        double Behind;
    };
    const Case cases[] = {
        {"half an hour forward in the background", {{1800, away}}, behind - 1800},
        {"half an hour forward in front of the player", {{1800, Way::Run}}, behind - 1800},
        {"half an hour forward and a quarter back", {{1800, away}, {-900, away}}, behind - 900},
        {"half an hour forward, hours more, and some of them back",
         {{1800, away}, {20000, away}, {-10000, away}},
         behind - 11800},
        {"forward in steps, past the time that it stands for, and back into what those steps made up for",
         {{1800, away}, {20000, away}, {-10000, away}, {50000, away}, {-29217, away}},
         behind - 32600},
        {"ten years ahead in front of the player, small steps on, and back in front to where it came before",
         {{3652 * 86400.0, Way::Run}, {2000, Way::Steps}, {-(3652 * 86400.0 + 2003), Way::Run}},
         behind},
        {"forward past the time that it stands for, in the background", {{behind + 600, away}}, 0},
        {"forward past the time that it stands for, in front of the player", {{behind + 600, Way::Run}}, 0},
    };
    const DateTime start(2026, 5, 4, 12);
    for (const Case& each : cases)
    {
        double from = 0;
        std::vector<PlayedReading> readings = BehindInTimeThatTheClockRanAheadOver(behind, from);
        Take(readings, {{3652 * 86400.0, Way::Away}, {2000, Way::Steps}});
        readings.push_back({from + 12, 0, true});
        readings.push_back({from + 13, 1});
        Take(readings, each.Legs);
        const ClockLedger ledger = Played(start, readings);
        EXPECT_NEAR(ledger.Behind.TotalSeconds(), each.Behind, 60) << each.Name;
    }
}
} // namespace

TEST(ClockLedger, AClockSetBackIntoAJumpThatMadeUpForItsBeingBehindIsPutRightOverTheTimeAwayThatItHadBeenPutRightPast)
{
    // Ten years ahead in the background and put right, then played on, set back and played a little: behind. Ten years
    // ahead in the background again makes up for that, goes on over the time away that the clock was put right past
    // before, and lands in it; set back into what it made up for, the clock is back in that jump and behind by what
    // it had still to make up there, as it is when the jump went on over time that nobody saw beyond the latest. Those
    // years did not pass, neither the first time nor now, and the clock that runs into them while behind is behind
    // still.
    constexpr double day = 86400, years = 3652 * day, behind = 5160;
    struct Case
    {
        const char* Name;
        std::vector<PlayedReading> Before;
    };
    // Ten years away, put right to a little above where they began, and half an hour played there.
    const std::vector<PlayedReading> putRightPast{{0},           {years, 0, true}, {years + 2, 2},
                                                  {10, 0, true}, {12, 2},          {1800, 1788}};
    const Case cases[] = {
        {"behind in time seen", {{0}, {30, 30}, {30 - behind, 0.1}, {32 - behind, 2}, {1805 - behind, 1773}}},
        {"behind below years that it was put right past, set back in front of the player",
         Then(putRightPast, {{1800 - behind, 0.1}, {1805 - behind, 5}})},
        {"the same, set back further and brought forward in the background",
         Then(putRightPast,
              {{1800 - 78522, 0, true}, {1802 - 78522, 2}, {1802 - behind, 0, true}, {1805 - behind, 3}})},
        {"behind below years that it was put right over from below, jumped over again to above their top",
         {{0},
          {years - 6 * day, 0, true},
          {years - 6 * day + 2, 2},
          {-day, 0.1},
          {2 - day, 2},
          {2, 0, true},
          {4, 2},
          {1800, 1796},
          {1800 - behind, 0.1},
          {1805 - behind, 5}}},
    };
    const DateTime start(2026, 5, 4, 12);
    for (const Case& each : cases)
    {
        std::vector<PlayedReading> readings = each.Before;
        const double from = readings.back().At;
        readings.push_back({from + years, 0, true});
        readings.push_back({from + years + 3, 3});
        readings.push_back({from + 12, 0, true});
        readings.push_back({from + 13, 1});
        EXPECT_NEAR(Played(start, readings).Behind.TotalSeconds(), behind - 12, 60) << each.Name;
        // Played on for a day, it runs into those years while behind, and is as far behind still.
        readings.push_back({from + 13 + day, day});
        EXPECT_NEAR(Played(start, readings).Behind.TotalSeconds(), behind - 12, 60) << each.Name << ", a day on";
    }
}

namespace
{
TEST(ClockLedger, WhatAClockBehindRunsAheadOfRealTimeInSmallStepsIsJumpedOverAndComesBackWhenSetBackBelowIt)
{
    // An hour played, set back by most of it, and ten seconds of play: the clock is behind. Then moved on in front of
    // the player, and set back to a little above where that began. Steps that run ahead of real time by more than a
    // jump in all, or run ahead before a jump, or right after one, jumped over the time that they ran over as a jump
    // does: the clock is back in that jump, shows again what it had only jumped over, and is as far behind as it was.
    // Steps that run as time does, or ahead by less than a jump with no jump beside them, ran over that time.
    const DateTime start(2026, 5, 4, 12);
    constexpr double behind = 2600, from = 1010;
    using Reading = PlayedReading;
    const auto steps = [](double by, double real, int count) {
        std::vector<Reading> readings;
        double at = from;
        for (int step = 0; step < count; ++step)
            readings.push_back({at += by, real});
        return readings;
    };
    struct Case
    {
        const char* Name;
        std::vector<Reading> Path;
        bool Jumped;
        /// Where the clock is set back to, in seconds after the start.
        double Back = from + 10;
        /// Up to here, in seconds after the start, the clock jumped over all of it from where it was set back to.
        double JumpedUpTo = 0;
        /// How far behind it is then: back in a jump, as far as it was there, but for the seconds of real time since.
        double Behind = behind - 20;
    };
    const Case cases[] = {
        {"one jump", {{from + 1000, 0.2}}, true, from + 10, from + 990},
        {"steps of 50 s a second apart", steps(50, 1, 20), true, from + 10, from + 990},
        {"steps of 50 s, read every few of them as jumps", steps(150, 0.6, 7), true, from + 10, from + 1040},
        {"a step of 50 s, then jumps",
         {{from + 50, 0.6}, {from + 150, 0.4}, {from + 300, 0.6}},
         true,
         from + 10,
         from + 290},
        {"a jump, then a step of 50 s",
         {{from + 200, 0.2}, {from + 250, 0.2}},
         true,
         from + 225,
         from + 240,
         behind - 235},
        // Set back into time that it ran over, it is behind by that as well.
        {"steps as time does", steps(1, 1, 100), false, from + 10, 0, behind + 80},
        {"a step of 50 s alone", {{from + 50, 1}, {from + 51, 1}, {from + 52, 1}}, false},
    };
    for (const Case& each : cases)
    {
        std::vector<Reading> readings{{0}, {3600, 3600}, {3600 - behind, 1}, {from, 10}};
        readings.insert(readings.end(), each.Path.begin(), each.Path.end());
        readings.push_back({each.Back, 0.2});
        const ClockLedger ledger = Played(start, readings);
        const DateTime back = start.AddSeconds(each.Back);
        EXPECT_EQ(ledger.IsJumped(back), each.Jumped) << each.Name;
        if (each.JumpedUpTo > 0)
        {
            EXPECT_TRUE(ledger.IsJumpedThrough(back, start.AddSeconds(each.JumpedUpTo))) << each.Name;
        }
        EXPECT_NEAR(ledger.Behind.TotalSeconds(), each.Behind, 60) << each.Name;
    }
}

TEST(ClockLedger, TimeThatAClockBehindStoodForPassedAsTheGameRanOnceAJumpMakesUpForIt)
{
    // An hour played, set back seven hours, and two hours played there: the clock stood for those two hours. A jump
    // forward that makes up for it, all of it or part of the way, passes over that time only as real time did, and the
    // game ran on from where it lands until the clock jumps again or the player leaves. Not so the hour seen before the
    // set-back, which it only jumped over again, nor what it jumps over beyond the time that it stood for, nor what was
    // begun at a reading of the clock behind.
    const DateTime start(2026, 5, 4, 12);
    constexpr double back = 7 * 3600, played = 7200, at = 3600 + played + 1;
    using Reading = PlayedReading;
    std::vector<Reading> behind{{0}, {3600, 3600}};
    behind.push_back({3600 - back, 1});
    for (double second = 50; second <= played; second += 50)
        behind.push_back({3600 - back + second, 50});
    std::vector<Reading> awayBehind = behind;
    awayBehind[2].Away = true;
    struct Case
    {
        const char* Name;
        std::vector<Reading> Path;
        /// The end of something, in seconds after the start, and how far the game ran on from there, if it passed in
        /// play.
        double Moment;
        std::optional<double> PlayedTo;
        /// Where that began, and how far the clock was behind then, when that is known.
        double Begun = 1800;
        std::optional<TimeSpan> BegunBehindBy;
    };
    // Set back half an hour instead, the clock reads again time seen before as it stands for the two hours.
    std::vector<Reading> lessBehind{{0}, {3600, 3600}, {1800, 1}};
    for (double second = 50; second <= played; second += 50)
        lessBehind.push_back({1800 + second, 50});
    const Case cases[] = {
        {"put right, in the time that it stood for", Then(behind, {{at}}), 5000, at},
        {"set back in the background, put right", Then(awayBehind, {{at}}), 5000, at},
        {"put right in the background", Then(behind, {{at, 0, true}}), 5000, at},
        {"put right, a minute of play, then an hour away",
         Then(behind, {{at}, {at + 30, 30}, {at + 60, 30}, {at + 3660, 0, true}}), 5000, at + 60},
        {"put right, then a day ahead", Then(behind, {{at}, {at + 30, 30}, {at + 86400}}), 5000, at + 30},
        {"put right an hour beyond the time that passed", Then(behind, {{at + 3600}}), 5000, at - 1},
        {"brought forward part of the way, below that", Then(behind, {{6000}}), 5000, 6000},
        {"brought forward part of the way, above that", Then(behind, {{6000}}), 8000, std::nullopt},
        {"put right, in the hour seen before it was set back", Then(behind, {{at}}), 1800, std::nullopt},
        {"still behind", behind, 5000, std::nullopt},
        // Begun at a reading of the clock behind, it stands for that reading, not for itself.
        {"set back less, begun while behind, put right", Then(lessBehind, {{at}}), 6000, std::nullopt, 5000},
        {"the same, set back below where it was begun before it is put right", Then(lessBehind, {{4000, 1}, {at}}),
         6000, std::nullopt, 5000},
        // Begun before the clock was set back, at a moment that the clock read again while behind: only what the
        // record knows of its beginning tells the two apart.
        {"set back less, begun before, read again behind, put right", Then(lessBehind, {{at}}), 5000, at, 3000,
         TimeSpan{}},
        {"the same, begun while behind", Then(lessBehind, {{at}}), 5000, std::nullopt, 3000,
         TimeSpan::FromSeconds(1800)},
        {"the same, not known when", Then(lessBehind, {{at}}), 5000, std::nullopt, 3000},
    };
    for (const Case& each : cases)
    {
        const ClockLedger ledger = Played(start, each.Path);
        const std::optional<DateTime> playedTo =
            ledger.PlayedThrough(start.AddSeconds(each.Begun), start.AddSeconds(each.Moment),
                                 start.AddSeconds(each.Path.back().At), each.BegunBehindBy);
        ASSERT_EQ(playedTo.has_value(), each.PlayedTo.has_value()) << each.Name;
        if (playedTo)
        {
            EXPECT_NEAR((*playedTo - start).TotalSeconds(), *each.PlayedTo, 2) << each.Name;
        }
    }
}
} // namespace

namespace
{
/// The clock moved on by `steps` steps of 50 s, a fifth of a second apart, from `at`, read once in `every` steps (and
/// at the last); then `played` seconds of play, read once a second. Read as well without the steady clock once in
/// `bare` steps, and once a second in the play, as something that settles a stored moment every second reads it; or
/// never, when `bare` is 0.
void SmallStepsAhead(std::vector<PlayedReading>& path, double& at, int steps, int every, int bare, double played)
{
    double real = 0;
    for (int step = 1; step <= steps; ++step)
    {
        at += 50;
        real += 0.2;
        if (bare != 0 && step % bare == 0)
            path.push_back({.At = at, .Real = 0, .Bare = true});
        if (step % every == 0 || step == steps)
        {
            path.push_back({at, real});
            real = 0;
        }
    }
    for (double second = 1; second <= played; ++second)
    {
        path.push_back({at + second, 1});
        if (bare != 0)
            path.push_back({.At = at + second + 0.05, .Real = 0, .Bare = true});
    }
    at += played;
}

TEST(ClockLedger, WhatAClockRunFastInSmallStepsCountsIsTheSameHoweverOftenItIsRead)
{
    // Twice forty steps of 50 s, a minute of play after each, then put right by all that they moved it ahead, in the
    // background or in front of the player. Read at every step, once in two or three, or once a second, with or
    // without readings that lack the steady clock between, the clock comes to the same place: not behind, and put
    // right; and what was stored between the two runs of steps settles to where the time that passed puts it, the
    // eight seconds of steps, the minute played and the two readings before the last. Read at every step, each is a
    // small step that runs ahead; read less often, each reading is a jump.
    const DateTime start(2026, 5, 4, 12);
    struct Case
    {
        int Every;
        int Bare;
    };
    const Case cases[] = {{1, 0}, {2, 0}, {3, 0}, {5, 0}, {1, 3}, {2, 3}, {5, 3}, {5, 2}, {3, 5}, {5, 7}};
    // Each step moves the clock on by 50 s in a fifth of a second: it comes 49.8 s further ahead of real time.
    const double ahead = 2 * 40 * (50 - 0.2);
    for (const bool away : {true, false})
        for (const Case& each : cases)
        {
            const std::string name =
                fmt::format("put right {}, read once in {} steps, without the steady clock once in {}",
                            away ? "in the background" : "in front", each.Every, each.Bare);
            std::vector<PlayedReading> path{{0}, {30, 30}};
            double at = 30;
            SmallStepsAhead(path, at, 40, each.Every, each.Bare, 60);
            const DateTime stored = start.AddSeconds(at);
            SmallStepsAhead(path, at, 40, each.Every, each.Bare, 60);
            path.push_back({at + 1 - ahead, 1, away});
            path.push_back({at + 2 - ahead, 1});
            ClockLedger ledger = Played(start, path);
            const DateTime now = start.AddSeconds(at + 2 - ahead);
            EXPECT_NEAR(ledger.Behind.TotalSeconds(), 0, 5) << name;
            EXPECT_TRUE(ledger.IsPutRight()) << name;
            // Within the seconds that the steps took: where among them the real time lies, a reading does not show.
            EXPECT_NEAR((stored - ledger.Overshoot(stored, now) - start).TotalSeconds(), at + 2 - ahead - 70, 10)
                << name;
        }
}

TEST(ClockLedger, StepsMadeWhileThePlayerWasAwayArePutRightAtOnceInFrontOfThePlayer)
{
    // Small steps made one by one in the background, a fifth of a second apart, a minute of play, then put right by all
    // of them at once in front of the player. Each step is a jump away, however short: it may have been real time, but
    // once the clock is put right over all of them at once, none of them passed. The clock is not behind, and what was
    // stored after the steps settles to where the time that passed puts it: the fifths of a second between them.
    const DateTime start(2026, 5, 4, 12);
    struct Case
    {
        const char* Name;
        int Steps;
        double Each;
    };
    const Case cases[] = {
        {"forty steps of 50 s", 40, 50},
        {"eighty steps of 25 s", 80, 25},
        {"twenty steps of 100 s", 20, 100},
        {"one step of 2000 s", 1, 2000},
    };
    for (const Case& each : cases)
    {
        std::vector<PlayedReading> path{{0}, {30, 30}};
        double at = 30;
        for (int step = 0; step < each.Steps; ++step)
        {
            at += each.Each;
            path.push_back({at, 0, true});
            at += 0.2;
            path.push_back({at, 0.2});
        }
        const DateTime stored = start.AddSeconds(at);
        for (int second = 0; second < 60; ++second)
            path.push_back({++at, 1});
        const double ahead = each.Steps * each.Each;
        path.push_back({at + 1 - ahead, 1});
        path.push_back({at + 2 - ahead, 1});
        ClockLedger ledger = Played(start, path);
        const DateTime now = start.AddSeconds(at + 2 - ahead);
        EXPECT_NEAR(ledger.Behind.TotalSeconds(), 0, 5) << each.Name;
        EXPECT_TRUE(ledger.IsPutRight()) << each.Name;
        EXPECT_NEAR((stored - ledger.Overshoot(stored, now) - start).TotalSeconds(), 30 + 0.2 * each.Steps, 5)
            << each.Name;
    }
}

TEST(ClockLedger, JumpsMadeWhileThePlayerWasAwayEachPlayedLongerArePutRightAtOnceInFrontOfThePlayer)
{
    // Twenty minutes ahead, twenty-five played, twenty minutes ahead again, twenty-five more played, then put right by
    // both jumps at once in front of the player, which brings the clock inside the second. Each jump may have been
    // made away, and may have been real time; put right over both at once, neither passed. The clock is not behind,
    // and what was read a minute after the first jump, as it was read, settles back by that jump.
    const DateTime start(2026, 5, 4, 12);
    struct Case
    {
        const char* Name;
        bool FirstAway;
        bool SecondAway;
    };
    const Case cases[] = {
        {"both in front of the player", false, false},
        {"the first away", true, false},
        {"the second away", false, true},
        {"both away", true, true},
    };
    for (const Case& each : cases)
    {
        std::vector<PlayedReading> path{{0}, {30, 30}};
        double at = 30;
        const auto jumpAndPlay = [&](bool away) {
            at += 1200;
            path.push_back({at, away ? 0 : 0.1, away});
            for (int read = 0; read < 50; ++read)
                path.push_back({at += 30, 30});
        };
        jumpAndPlay(each.FirstAway);
        const DateTime stored = start.AddSeconds(1230 + 60);
        jumpAndPlay(each.SecondAway);
        path.push_back({at + 1 - 2400, 1});
        path.push_back({at + 2 - 2400, 1});
        ClockLedger ledger = Played(start, path);
        const DateTime now = start.AddSeconds(at + 2 - 2400);
        EXPECT_NEAR(ledger.Behind.TotalSeconds(), 0, 5) << each.Name;
        EXPECT_NEAR(ledger.Overshoot(stored, now, true).TotalSeconds(), 1200, 5) << each.Name;
    }
}

TEST(ClockLedger, AJumpMadeWhileThePlayerWasAwayPlayedAsLongIsPutRightWhenTheClockIsSetBackByAllOfIt)
{
    // Ten minutes ahead, ten minutes and a half played, then set back: the clock comes into time seen above the jump.
    // Set back by the whole jump, to within a jump, it was put right over it, wherever the jump was made: the clock is
    // not behind, and what was read a minute after the jump, as it was read, settles back by as much as the clock came
    // back. Set back by more than a jump less, it was set back, and is behind by the whole step: a jump made away may
    // have been real time.
    const DateTime start(2026, 5, 4, 12);
    struct Case
    {
        const char* Name;
        bool JumpAway;
        bool BackAway;
        double Back;
        double Behind;
        double Overshoot;
        /// Put right in two halves with this much play between, when not below none.
        double Between = -1;
    };
    const Case cases[] = {
        {"in front, put right in front", false, false, 600, 0, 600},
        {"in the background, put right in front", true, false, 600, 0, 600},
        {"in the background, put right coming back", true, true, 600, 0, 600},
        {"in the background, put right 40 s short", true, false, 560, 0, 560},
        {"in the background, set back by half", true, false, 300, 300, 0},
        {"in the background, set back by 100 s less", true, false, 500, 500, 0},
        {"in the background, put right in two halves ten minutes apart", true, false, 600, 0, 600, 600},
        {"in the background, put right in two halves at once", true, false, 600, 0, 600, 0},
    };
    for (const Case& each : cases)
    {
        std::vector<PlayedReading> path{{0}, {30, 30}};
        double at = 30 + 600;
        path.push_back({at, each.JumpAway ? 0 : 0.1, each.JumpAway});
        for (int read = 0; read < 21; ++read)
            path.push_back({at += 30, 30});
        const DateTime stored = start.AddSeconds(630 + 60);
        double back = each.Back;
        if (each.Between >= 0)
        {
            back /= 2;
            path.push_back({at -= back, 1});
            for (double played = 0; played < each.Between; played += 30)
                path.push_back({at += 30, 30});
        }
        path.push_back({at + 1 - back, 1, each.BackAway});
        path.push_back({at + 2 - back, 1});
        ClockLedger ledger = Played(start, path);
        const DateTime now = start.AddSeconds(at + 2 - back);
        EXPECT_NEAR(ledger.Behind.TotalSeconds(), each.Behind, 5) << each.Name;
        EXPECT_NEAR(ledger.Overshoot(stored, now, true).TotalSeconds(), each.Overshoot, 5) << each.Name;
    }
}

TEST(ClockLedger, WhatWasStoredAheadCountsThePlayWhileTheClockWasSetBackPartOfTheWayWhenItIsMovedOnAndPutRight)
{
    // An hour ahead in front of the player and a moment stored there, twenty seconds played, set back half an hour and
    // ten minutes played there, then moved on, below where the clock read before the set-back or past it, and put
    // right: the moment was read as long before as the game has played since, however the clock came there.
    const DateTime start(2026, 5, 4, 12);
    using Reading = PlayedReading;
    std::vector<Reading> setBack{{0}, {3600, 1}, {3610, 10}, {3620, 10}, {1820, 1}};
    for (double at = 1850; at <= 2420; at += 30)
        setBack.push_back({at, 30});
    struct Case
    {
        const char* Name;
        std::vector<Reading> Then;
    };
    const Case cases[] = {
        {"ten minutes on, below where it read", {{3020, 1}, {3030, 10}, {3040, 10}, {640, 1}}},
        {"two hours on, past where it read", {{9620, 1}, {9630, 10}, {9640, 10}, {640, 1}}},
        {"a minute past where it read", {{4280, 1}, {4290, 10}, {4300, 10}, {640, 1}}},
        {"ten minutes past, in the background", {{4820, 0, true}, {4830, 10}, {4840, 10}, {640, 1}}},
        {"two hours on, put right between runs", {{9620, 1}, {9630, 10}, {9640, 10}, {640, 0, true}}},
        {"two hours on, put right in two steps", {{9620, 1}, {9630, 10}, {9640, 10}, {2440, 1}, {2450, 10}, {650, 1}}},
    };
    for (const Case& each : cases)
    {
        const std::vector<Reading> path = Then(setBack, each.Then);
        double played = 0;
        for (size_t index = 2; index < path.size(); ++index)
            played += path[index].Real;
        ClockLedger ledger = Played(start, path);
        const DateTime now = ledger.Position;
        const DateTime stored = start.AddSeconds(3600);
        EXPECT_NEAR((stored - ledger.Overshoot(stored, now, true) - start).TotalSeconds(), path.back().At - played, 5)
            << each.Name;
    }
}
} // namespace
