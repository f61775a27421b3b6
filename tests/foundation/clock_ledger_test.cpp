#include "foundation/time/clock_ledger.h"

#include <functional>
#include <gtest/gtest.h>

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
        {"set back into time seen", {0, 30, 60, 90, 3600, 45}, 3600, 3600},
        {"set back into the time it was closed", {0, 30, 3600, 60}, 3600, 60},
        {"set back before the first reading", {0, 3600, -day}, 3600, 3600},
        {"put right after a jump", {0, 30, 3650 * day, 60}, 3650 * day, 60},
        {"put right a day later", {0, 3650 * day, day}, 3650 * day, day},
        {"lived in, then set back within it", {0, 3650 * day, day, day + 30, day + 60, day + 30}, day + 60, day + 60},
        {"jumped again, from the stretch", {0, 3650 * day, day, 7300 * day, 2 * day}, 7300 * day, 2 * day},
        {"jumped again and put right into that", {0, 3650 * day, day, 7300 * day, 3651 * day}, 7300 * day, 3651 * day},
        {"a save that never kept count", {0}, 3650 * day, 0},
        {"set back, then ahead into the stretch", {0, 3650 * day, -day, 3600 * day, day}, 3600 * day, day},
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
        EXPECT_EQ(ledger.Overshoot(now.AddSeconds(hour), now.AddSeconds(2)),
                  each.AllOfTime ? TimeSpan::FromTicks(3598 * TimeSpan::TicksPerSecond) : TimeSpan{})
            << each.Name << ": unseen as in a save that never kept count, or else in no stretch";
    }
}
} // namespace
