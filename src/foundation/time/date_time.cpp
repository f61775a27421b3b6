/*
 * Turns a tick count into calendar fields, text and a packed integer, and back again. Calendar
 * work goes through std::chrono days counted from 1970, while the ticks count from the year 1, so
 * EpochDay bridges the two. Arithmetic and zone changes end in Clamped, which stops at the ends of
 * the range, whereas building from fields or raw ticks throws. Zone offsets are asked of the C
 * library at each conversion, so results depend on the device's current zone.
 */
#include "foundation/time/date_time.h"

#include "engine/core/clock.h"
#include "foundation/errors.h"
#include "foundation/time/time_text_reader.h"
#include "foundation/util/saturate.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace Velmora
{
namespace
{
namespace chrono = std::chrono;

constexpr int MaxYear = 9999;
constexpr int KindShift = 62;
constexpr std::int64_t TicksMask = (std::int64_t{1} << KindShift) - 1;
constexpr std::int64_t EpochDay = DateTime::UnixEpoch.Ticks() / TimeSpan::TicksPerDay;

chrono::sys_days DayOf(DateTime time)
{
    // Ticks are never negative, so the division rounds down to the day's start; days before 1970
    // come out negative.
    return chrono::sys_days(chrono::days(time.Ticks() / TimeSpan::TicksPerDay - EpochDay));
}

DateTime Clamped(std::int64_t ticks, DateTimeKind kind)
{
    // The constructor throws outside the range, so the clamp must come first. A sum that could
    // overflow has to be saturated by the caller.
    return DateTime(std::clamp<std::int64_t>(ticks, 0, DateTime::MaxValue.Ticks()), kind);
}

/// How far the device's clock is ahead of UTC at an instant, in ticks.
std::int64_t OffsetAt(std::int64_t utcTicks)
{
    const std::time_t seconds = utcTicks / TimeSpan::TicksPerSecond - EpochDay * 86400;
    std::tm local{};
    // localtime_r need not reread the zone settings, so without this a zone changed while running
    // could be missed.
    tzset();
    localtime_r(&seconds, &local);
    return local.tm_gmtoff * TimeSpan::TicksPerSecond;
}

/// The same for a reading of the local clock. The second look settles readings
/// close to a change of summer time.
std::int64_t OffsetOfLocal(std::int64_t localTicks)
{
    // Say the offset goes from +1 to +2 at 01:00 UTC. Local 01:30 taken as UTC gives +2, which is
    // wrong; looking again at 23:30 UTC the day before gives +1.
    return OffsetAt(localTicks - OffsetAt(localTicks));
}
} // namespace

void DateTime::ThrowOutOfRange()
{
    throw OutOfRangeError("The date does not exist or lies outside the years 1 to 9999.");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind(kind)
{
    // DaysInMonth itself throws for a bad year or month, so the chrono date below is built only
    // from valid parts.
    if (day < 1 || day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59)
        ThrowOutOfRange();
    const chrono::sys_days date = chrono::year(year) / month / day;
    ticks =
        (date.time_since_epoch().count() + EpochDay) * TimeSpan::TicksPerDay + TimeSpan(hour, minute, second).Ticks();
}

DateTime DateTime::UtcNow()
{
    using Ticks = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    return UnixEpoch.AddTicks(chrono::duration_cast<Ticks>(WallClock::UtcNow().time_since_epoch()).count());
}

int DateTime::DaysInMonth(int year, int month)
{
    if (year < 1 || year > MaxYear || month < 1 || month > 12)
        ThrowOutOfRange();
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const
{
    return static_cast<int>(chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day()));
}

DayOfWeek DateTime::DayOfWeek() const
{
    // The cast relies on the enum starting with Sunday as 0, as c_encoding does.
    return static_cast<Velmora::DayOfWeek>(chrono::weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::AddMilliseconds(double count) const
{
    // Beyond the whole range any length is as good as the longest, and too long for a span.
    constexpr double Longest = static_cast<double>(MaxTicks / TimeSpan::TicksPerMillisecond + 1);
    return *this + TimeSpan::FromMilliseconds(std::clamp(count, -Longest, Longest));
}

DateTime DateTime::AddMonths(int count) const
{
    // Months are counted from zero: 31 January 2024 plus 1 gives 24289, hence year 2024, month 2,
    // and the day drops to 29.
    const int months = SaturatingAdd(Year() * 12 + Month() - 1, count);
    const int year = months / 12;
    const int month = months % 12 + 1;
    // Must precede any use of the month, which is below 1 when the count is negative enough.
    if (year < 1 || year > MaxYear)
        return Clamped(year < 1 ? 0 : MaxTicks, kind);
    // The time of day is added as a span because the constructor takes whole seconds and would
    // lose the finer ticks.
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, kind) + TimeOfDay();
}

DateTime DateTime::operator+(TimeSpan span) const
{
    // Saturating keeps a huge span from wrapping round to the wrong end before the clamp.
    return Clamped(SaturatingAdd(ticks, span.Ticks()), kind);
}

DateTime DateTime::operator-(TimeSpan span) const
{
    return Clamped(SaturatingSubtract(ticks, span.Ticks()), kind);
}

DateTime DateTime::ToLocalTime() const
{
    return kind == DateTimeKind::Local ? *this : Clamped(ticks + OffsetAt(ticks), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const
{
    return kind == DateTimeKind::Utc ? *this : Clamped(ticks - OffsetOfLocal(ticks), DateTimeKind::Utc);
}

std::int64_t DateTime::ToBinary() const
{
    const std::int64_t stored = kind == DateTimeKind::Local ? ToUniversalTime().ticks : ticks;
    // The shift is unsigned because Local, 2, lands in the sign bit, making stored local times
    // negative. MaxTicks is below 2^62, so ticks and kind never overlap.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(kind) << KindShift) | stored;
}

bool DateTime::IsBinary(std::int64_t binary)
{
    return (binary & TicksMask) <= MaxTicks;
}

DateTime DateTime::FromBinary(std::int64_t binary)
{
    // Ticks above MaxTicks throw here; IsBinary tells beforehand. A local time starts as Utc,
    // since its ticks were stored that way, and is converted below.
    const DateTime stored(binary & TicksMask,
                          (binary & ~TicksMask) == 0 ? DateTimeKind::Unspecified : DateTimeKind::Utc);
    return binary < 0 ? stored.ToLocalTime() : stored;
}

std::string DateTime::ToIsoString() const
{
    std::string text = ToString("yyyy-MM-ddTHH:mm:ss");
    if (const std::int64_t fraction = ticks % TimeSpan::TicksPerSecond; fraction != 0)
    {
        text += fmt::format(".{:07}", fraction);
        // A fraction of 2500000 ticks gives ".2500000", then ".25". It is not zero, so the
        // trimming stops before the point.
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (kind == DateTimeKind::Utc)
        text += 'Z';
    else if (kind == DateTimeKind::Local)
    {
        const std::int64_t minutes = OffsetOfLocal(ticks) / TimeSpan::TicksPerMinute;
        // The sign is written apart so that it appears once: -210 minutes gives "-03:30".
        text += fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
    }
    return text;
}

std::string DateTime::ToString(std::string_view pattern) const
{
    std::string text;
    while (!pattern.empty())
    {
        // Each pass takes one run of the same character; a run reaching the end finds nothing,
        // hence the min.
        const std::size_t width = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        const auto padded = [width](int value) { return fmt::format("{:0{}}", value, width); };
        switch (pattern.front())
        {
        case 'y': text += padded(width <= 2 ? Year() % 100 : Year()); break;
        case 'M': text += padded(Month()); break;
        case 'd': text += padded(Day()); break;
        case 'H': text += padded(Hour()); break;
        // Hours 0 and 12 both give 12, and 13 gives 1.
        case 'h': text += padded((Hour() + 11) % 12 + 1); break;
        case 'm': text += padded(Minute()); break;
        case 's': text += padded(Second()); break;
        // Cuts rather than rounds: "fff" of 1239999 ticks gives 123.
        case 'f': text += fmt::format("{:07}", ticks % TimeSpan::TicksPerSecond).substr(0, width); break;
        case 't': text += Hour() < 12 ? "AM" : "PM"; break;
        default: text += pattern.substr(0, width);
        }
        pattern.remove_prefix(width);
    }
    return text;
}

DateTime DateTime::Parse(std::string_view text)
{
    TimeTextReader reader(text);
    const int year = reader.Digits(4, 4, MaxYear);
    // DaysInMonth throws OutOfRangeError for a bad year or month, so both are required before it
    // is called.
    reader.Require(year >= 1 && reader.Skip('-'));
    const int month = reader.Digits(1, 2, 12);
    reader.Require(month >= 1 && reader.Skip('-'));
    const int day = reader.Digits(1, 2, DaysInMonth(year, month));
    reader.Require(day >= 1);

    DateTime time(year, month, day);
    if (reader.Skip('T') || reader.Skip(' '))
    {
        time += TimeSpan::FromHours(reader.Digits(1, 2, 23));
        time += reader.MinutesAndSeconds();
    }
    if (reader.Skip('Z'))
        time.kind = DateTimeKind::Utc;
    else if (const bool behind = reader.Skip('-'); behind || reader.Skip('+'))
    {
        std::int64_t offset = reader.Digits(2, 2, 14) * TimeSpan::TicksPerHour;
        reader.Skip(':');
        offset += reader.Digits(0, 2, 59) * TimeSpan::TicksPerMinute;
        // The offset is taken away to reach UTC: 12:00+05:30 is 06:30 UTC, which then becomes the
        // device's local time.
        time = Clamped(time.ticks + (behind ? offset : -offset), DateTimeKind::Utc).ToLocalTime();
    }
    reader.Require(reader.AtEnd());
    return time;
}

std::int64_t DateTimeExtensions::ToUnixTimestamp(DateTime dateTime)
{
    // Division rounds towards zero, so half a second before 1970 gives 0, not -1.
    return (dateTime - DateTime::UnixEpoch).Ticks() / TimeSpan::TicksPerSecond;
}

DateTime DateTimeExtensions::FromUnixTimestamp(std::int64_t unixTimeStamp)
{
    // The result is Utc, and counts beyond the range stop at its ends.
    return DateTime::UnixEpoch.AddSeconds(static_cast<double>(unixTimeStamp));
}

DateTime DateTimeExtensions::ConvertYearlyDate(std::string_view value, int year)
{
    // The length check keeps every substr below within the text. Separators and anything after the
    // seconds are not looked at.
    TimeTextReader(value).Require(value.size() >= std::string_view("MM-dd HH:mm:ss").size());
    const auto at = [value](std::size_t index) { return TimeTextReader(value.substr(index, 2)).Digits(2, 2, 99); };
    // Each field may be up to 99 here; a month 13 is refused by the constructor with
    // OutOfRangeError.
    return {year == -1 ? DateTime::Now().Year() : year, at(0), at(3), at(6), at(9), at(12)};
}
} // namespace Velmora

namespace Engine
{
Value Codec<Velmora::DateTime>::Write(const Subject& object, const WriteOptions&)
{
    // The kind survives in the ending: Z, an offset or nothing. A local time read in another zone
    // keeps its instant but shows that zone's clock.
    return object.ToIsoString();
}

void Codec<Velmora::DateTime>::Read(const Value& value, Subject& object, const ReadOptions&)
{
    object = Subject::Parse(value.AsString());
}
} // namespace Engine
