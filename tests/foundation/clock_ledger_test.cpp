#include "foundation/time/clock_ledger.h"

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
