#include "foundation/providers/date_time_provider.h"
#include "support/engine_test.h"

#include <cstdlib>

using namespace Velmora;

namespace
{
/// One hour ahead of UTC, and two in summer.
class DateTimes : public EngineTest
{
protected:
    DateTimes() { setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1); }
    ~DateTimes() override { zoneBefore ? setenv("TZ", zoneBefore->c_str(), 1) : unsetenv("TZ"); }

    std::optional<std::string> zoneBefore =
        std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

TEST_F(DateTimes, CoverTheWholeRange)
{
    EXPECT_EQ(DateTime::MaxValue.ToIsoString(), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ((DateTime::MinValue - DateTime::MaxValue).Days(), -3'652'058);
    EXPECT_EQ(DateTime(2024, 1, 1).Ticks() / TimeSpan::TicksPerDay, 738'885);
    EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
    EXPECT_EQ(DateTime(2026, 3, 2).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime(), DateTime::MaxValue);
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), OutOfRangeError);
    EXPECT_THROW(DateTime::MaxValue - TimeSpan::MinValue, OutOfRangeError);
    EXPECT_THROW(DateTime(2023, 2, 29), OutOfRangeError);
    EXPECT_THROW(DateTime::FromBinary(INT64_MAX), OutOfRangeError);
    EXPECT_THROW(TimeSpan::FromDays(1e300), OverflowError);
}

TEST_F(DateTimes, LocalTimeFollowsTheZoneAndItsSummer)
{
    EXPECT_EQ(DateTimeProvider::Instance().Now().ToIsoString(), "2026-03-02T13:00:00+01:00");
    EXPECT_EQ(DateTimeProvider::Instance().Today(), DateTime(2026, 3, 2));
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
    EXPECT_EQ(ToUnixTimestamp(DateTime::UnixEpoch.AddSeconds(-1.5)), -1);
    EXPECT_EQ(FromUnixTimestamp(86'400).ToIsoString(), "1970-01-02T00:00:00Z");
    EXPECT_EQ(ConvertYearlyDate("12/24_18.30.00", 2030), DateTime(2030, 12, 24, 18, 30));
    EXPECT_EQ(ConvertYearlyDate("01-05 00:00:00").Year(), 2026);
    for (const char* text : {"12-24", "1x-24 18:30:00", "02-30 00:00:00"})
        EXPECT_THROW(ConvertYearlyDate(text), Error) << text;
}
}
