#pragma once

#include "foundation/prelude.h"
#include "foundation/time/time_span.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Velmora
{
enum class DateTimeKind : std::uint8_t
{
    Unspecified = 0,
    Utc = 1,
    Local = 2,
};

enum class DayOfWeek
{
    Sunday,
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday,
};
DESCRIBE_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)

/// A clock reading from the year 1 to the year 9999, in ticks of 100
/// nanoseconds since 0001-01-01. The kind says which clock it was read from;
/// comparing and subtracting ignore it. A date that does not exist, or ticks
/// outside the range, throw OutOfRangeError; but adding and subtracting stop
/// at the ends, as a phone's clock does, so that whatever is reckoned from a
/// clock near either end waits at most until that end rather than failing.
class DateTime
{
public:
    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch;

    constexpr DateTime() = default;

    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks(ticks), kind(kind)
    {
        if (ticks < 0 || ticks > MaxTicks)
            ThrowOutOfRange();
    }

    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // The device's clock. Models take an IDateTimeProvider instead.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    static DateTime Today() { return Now().Date(); }

    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks, kind); }

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    Velmora::DayOfWeek DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    /// The midnight at which this day began.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }

    DateTime AddTicks(std::int64_t count) const { return *this + TimeSpan(count); }
    /// These round to the nearest millisecond, as the spans do, and take any
    /// count but NaN.
    DateTime AddMilliseconds(double count) const;
    DateTime AddSeconds(double count) const { return AddMilliseconds(count * 1e3); }
    DateTime AddMinutes(double count) const { return AddMilliseconds(count * 6e4); }
    DateTime AddHours(double count) const { return AddMilliseconds(count * 3.6e6); }
    DateTime AddDays(double count) const { return AddMilliseconds(count * 8.64e7); }
    /// A day that the new month lacks becomes its last day.
    DateTime AddMonths(int count) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

    // An unspecified time counts as the kind it is converted from. Both stop at
    // the ends of the range.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// The form of the save's own times: the ticks in the low 62 bits and the
    /// kind in the top two. A local time is stored as UTC, so it names the same
    /// instant after the player has travelled.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t binary);
    /// Whether the number is a time in the form that `ToBinary` gives.
    static bool IsBinary(std::int64_t binary);

    /// ISO 8601, as in JSON: "2024-03-09T18:30:00.25Z". A local time ends in its
    /// offset, an unspecified one in nothing.
    std::string ToIsoString() const;
    std::string ToString() const { return ToIsoString(); }
    /// Fills yyyy, yy, MM, M, dd, d, HH, H, hh, h, mm, ss, fff and tt (AM or PM);
    /// other characters stay.
    std::string ToString(std::string_view pattern) const;
    /// Reads ISO 8601; the time may be left out. A text with an offset gives
    /// local time. Throws FormatError.
    static DateTime Parse(std::string_view text);

private:
    static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

    [[noreturn]] static void ThrowOutOfRange();

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{MaxTicks};
inline constexpr DateTime DateTime::UnixEpoch{719'162 * TimeSpan::TicksPerDay, DateTimeKind::Utc};

namespace DateTimeExtensions
{
/// Whole seconds since 1970. The kind is ignored: a local time counts as if it
/// were UTC.
std::int64_t ToUnixTimestamp(DateTime dateTime);
DateTime FromUnixTimestamp(std::int64_t unixTimeStamp);
/// A date that recurs every year, written "MM-dd HH:mm:ss" with any separators.
/// The year -1 is the current local year.
DateTime ConvertYearlyDate(std::string_view value, int year = -1);
} // namespace DateTimeExtensions
} // namespace Velmora

namespace Engine
{
/// Written as ISO 8601 text.
DECLARE_CODEC(Velmora::DateTime);
} // namespace Engine
