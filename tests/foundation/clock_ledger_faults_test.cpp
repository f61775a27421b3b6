#include "foundation/time/clock_ledger.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Velmora;

// Paths of the clock that the count still reads wrongly. Kept out of the suite's run until mended; run them with
// --gtest_also_run_disabled_tests --gtest_filter='DISABLED_ClockLedgerFaults.*'.
namespace
{
/// A reading of the clock, in seconds after the start, and the real time since the one before, in front of the
/// player; `Away` for one seen first on coming back, after time in the background.
struct Reading
{
    double At;
    double Real = 1;
    bool Away = false;
};

TEST(DISABLED_ClockLedgerFaults, AClockSetBackStaysBehindWhileItRunsIntoTimeItJumpedOverAndWasPutRightFrom)
{
    // Ahead and put right, then seven hours away in the background: the clock shows real time there, though it had
    // jumped over it once. Set back three days and run for three days of play and a minute, it is still three days
    // behind: running on from where it was set back, into time that it once jumped over, it is not being put right.
    const DateTime start(2026, 5, 4, 12, 10);
    constexpr double hour = 3600, day = 86400, years = 3652 * day;
    struct Case
    {
        const char* Name;
        double Ahead;
        double Away;
    };
    const Case cases[] = {
        {"ten years ahead, seven hours away", years, 7 * hour},
        {"a day ahead, seven hours away", day, 7 * hour},
        {"ten years ahead, then play", years, 0},
    };
    for (const Case& each : cases)
    {
        const double at = 40 + each.Away, back = at + 2 - 3 * day;
        const std::vector<Reading> readings = {
            {0},
            {30, 30},
            {each.Ahead},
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
        ClockLedger ledger;
        double steady = 100;
        for (const Reading& reading : readings)
        {
            steady += reading.Real;
            ledger.See(start.AddSeconds(reading.At), reading.Away,
                       reading.Away ? std::nullopt : std::optional(TimeSpan::FromSeconds(steady)));
        }
        EXPECT_NEAR(ledger.Behind.TotalSeconds(), 3 * day, 60) << each.Name;
    }
}
} // namespace
