/*
 * Checks date, time span and clock types against fixed values, in a time zone that the fixture
 * sets before a test and puts back after it. Arithmetic that leaves the range stops at the first
 * or last date, while building, parsing or decoding a value outside it throws. Dates and spans
 * also go through their stored forms and back, and Unix seconds and yearly texts are turned into
 * dates.
 */
#include "foundation/providers/date_time_provider.h"
#include "support/engine_test.h"

#include <cmath>
#include <cstdlib>

using namespace Velmora;

namespace
{
/// One hour ahead of UTC, and two in summer.
class DateTimes : public EngineTest
{
protected:
    // POSIX counts this offset westward, so -1 means an hour east of UTC. The member below is
    // initialised before this body runs, and so still reads the zone from before.
    DateTimes() { setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1); }
    ~DateTimes() override { zoneBefore ? setenv("TZ", zoneBefore->c_str(), 1) : unsetenv("TZ"); }

    // Copied into a string, because a later setenv may invalidate the pointer that getenv
    // returned.
    std::optional<std::string> zoneBefore =
        std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

TEST_F(DateTimes, CoverTheWholeRange)
{
    EXPECT_EQ(DateTime::MaxValue.ToIsoString(), "9999-12-31T23:59:59.9999999");
    // The range is 3,652,059 days less one tick. Days() cuts toward zero, so the span gives
    // -3,652,058, where rounding down would give -3,652,059.
    EXPECT_EQ((DateTime::MinValue - DateTime::MaxValue).Days(), -3'652'058);
    EXPECT_EQ(DateTime(2024, 1, 1).Ticks() / TimeSpan::TicksPerDay, 738'885);
    EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
    EXPECT_EQ(DateTime(2026, 3, 2).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime(), DateTime::MaxValue);
    EXPECT_THROW(DateTime(2023, 2, 29), OutOfRangeError);
    EXPECT_THROW(DateTime(-1), OutOfRangeError);
    // Bit 62 marks UTC. Without it, INT64_MAX leaves 2^62 - 1 ticks, about 4.6e18, past the last
    // date at about 3.2e18.
    EXPECT_THROW(DateTime::FromBinary(INT64_MAX), OutOfRangeError);
    EXPECT_THROW(TimeSpan::FromDays(1e300), OverflowError);
}

TEST_F(DateTimes, ArithmeticStopsAtTheEndsOfTime)
{
    const DateTime min = DateTime::MinValue, max = DateTime::MaxValue;
    const DateTime lastHour(9999, 12, 31, 23), lastSecond(9999, 12, 31, 23, 59, 59), first(1, 1, 1, 0, 0, 1);
    const DateTime nearEnd = DateTime(lastHour.Ticks(), DateTimeKind::Utc);
    struct Case
    {
        const char* Name;
        DateTime Got;
        DateTime Expected;
    };
    for (const auto& [name, got, expected] : {
             // TimeSpan::MinValue has no positive counterpart in 64 bits, so subtracting it cannot
             // be done by negating it and adding the result.
             Case{"a tick past the end", max.AddTicks(1), max},
             Case{"the longest span past the end", max - TimeSpan::MinValue, max},
             Case{"a day after the last hour", lastHour.AddDays(1), max},
             Case{"a day after the last second", lastSecond + TimeSpan::FromDays(1), max},
             Case{"a month after the last hour", lastHour.AddMonths(1), max},
             Case{"the longest count of seconds", lastHour.AddSeconds(1e300), max},
             Case{"infinite hours", first.AddHours(INFINITY), max},
             Case{"the midnight after the last day", lastSecond.Date().AddDays(1), max},
             Case{"a tick before the beginning", min.AddTicks(-1), min},
             Case{"a day before the first second", first - TimeSpan::FromDays(1), min},
             Case{"a month before the first day", first.AddMonths(-1), min},
             Case{"minus infinite days", lastHour.AddDays(-INFINITY), min},
             Case{"the longest span before the beginning", min + TimeSpan::MinValue, min},
             Case{"within the range", DateTime(1950, 1, 1).AddDays(1), DateTime(1950, 1, 2)},
         })
        EXPECT_EQ(got, expected) << name;
    // The kind stays, and stopping at an end keeps the hour that the clock shows there.
    EXPECT_EQ((nearEnd + TimeSpan::FromDays(1)).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(max.ToLocalTime().AddHours(1).ToIsoString().substr(0, 19), "9999-12-31T23:59:59");
    EXPECT_EQ(lastHour.AddSeconds(90), DateTime(9999, 12, 31, 23, 1, 30));
    // NaN lies on neither side of the range, so unlike an infinity it has no end to stop at.
    EXPECT_THROW(lastHour.AddSeconds(NAN), OverflowError);
}

TEST_F(DateTimes, LocalTimeFollowsTheZoneAndItsSummer)
{
    EXPECT_EQ(DateTimeProvider::Instance().Now().ToIsoString(), "2026-03-02T13:00:00+01:00");
    EXPECT_EQ(DateTimeProvider::Instance().Today(), DateTime(2026, 3, 2));
    // On 29 March 2026 the clock jumps from 02:00 to 03:00, so 01:30 is one hour ahead of UTC and
    // 03:30 is two: the two times lie one real hour apart.
    EXPECT_EQ(DateTime(2026, 3, 29, 1, 30).ToUniversalTime().ToIsoString(), "2026-03-29T00:30:00Z");
    EXPECT_EQ(DateTime(2026, 3, 29, 3, 30).ToUniversalTime().ToIsoString(), "2026-03-29T01:30:00Z");
    EXPECT_EQ(DateTime::Parse("2026-07-01T00:00-05:30").ToIsoString(), "2026-07-01T07:30:00+02:00");
}

TEST_F(DateTimes, SurviveBothStoredForms)
{
    EXPECT_EQ(DateTime::UnixEpoch.ToBinary(), 621'355'968'000'000'000 + (std::int64_t{1} << 62));
    for (const std::string text :
         {"0001-01-01T00:00:00", "2024-03-09T18:30:00.25Z", "2026-07-01T07:30:00.0000001+02:00"})
    {
        // The texts stand for no zone, UTC and local time. In July this zone is at +02:00, so the
        // last one comes back unchanged.
        const auto time = FromJson<DateTime>('"' + text + '"');
        EXPECT_EQ(DateTime::FromBinary(time.ToBinary()).ToIsoString(), text);
    }
    for (const char* text : {"", "2024", "0000-01-01", "2023-02-29", "2024-01-01T24:00", "2024-01-01T10",
                             "2024-01-01T10:00:00.", "2024-01-01Zx"})
        EXPECT_THROW(DateTime::Parse(text), FormatError) << text;
    for (const TimeSpan span :
         {TimeSpan::Zero, TimeSpan(-1, -2, -3, -4, -5), TimeSpan(5, 0, 0), TimeSpan::MinValue, TimeSpan::MaxValue})
        EXPECT_EQ(FromJson<TimeSpan>(ToJson(span)), span) << span.ToString();
}

TEST_F(DateTimes, UnixSecondsAndYearlyDates)
{
    using namespace DateTimeExtensions;
    EXPECT_EQ(ToUnixTimestamp(DateTime::UnixEpoch.AddSeconds(1.9)), 1);
    // Fractions are cut toward zero: -1.5 gives -1, where rounding down would give -2.
    EXPECT_EQ(ToUnixTimestamp(DateTime::UnixEpoch.AddSeconds(-1.5)), -1);
    EXPECT_EQ(FromUnixTimestamp(86'400).ToIsoString(), "1970-01-02T00:00:00Z");
    EXPECT_EQ(ConvertYearlyDate("12/24_18.30.00", 2030), DateTime(2030, 12, 24, 18, 30));
    EXPECT_EQ(ConvertYearlyDate("01-05 00:00:00").Year(), 2026);
    for (const char* text : {"12-24", "1x-24 18:30:00", "02-30 00:00:00"})
        EXPECT_THROW(ConvertYearlyDate(text), Error) << text;
}
}
