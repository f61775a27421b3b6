/*
 * Converts time spans to and from text and does the arithmetic that can overflow, always on one
 * signed 64-bit count of ticks. Constructors from parts and the From functions all pass through
 * FromMilliseconds, which rounds and checks the range once. Parse leaves the character work to
 * TimeTextReader and joins the results with the checked operators, and the codec simply stores
 * that text.
 */
#include "foundation/time/time_span.h"

#include "foundation/errors.h"
#include "foundation/time/time_text_reader.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <utility>

namespace Velmora
{
namespace
{
void RequireFit(bool fits)
{
    if (!fits)
        throw OverflowError("The time span is too long.");
}
} // namespace

// The 24.0 turns the whole sum into floating point, so large parts cannot overflow an int before
// FromMilliseconds checks the range.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : TimeSpan(FromMilliseconds((((days * 24.0 + hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds))
{
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds)
{
    constexpr std::int64_t Longest = INT64_MAX / TicksPerMillisecond;
    const double whole = std::round(milliseconds);
    // Checked before the cast, because casting a double that is out of range is undefined. NaN
    // fails the comparison too, and so throws.
    RequireFit(std::abs(whole) <= static_cast<double>(Longest));
    return TimeSpan(static_cast<std::int64_t>(whole) * TicksPerMillisecond);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const
{
    std::int64_t sum = 0;
    RequireFit(!__builtin_add_overflow(ticks, other.ticks, &sum));
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const
{
    std::int64_t difference = 0;
    RequireFit(!__builtin_sub_overflow(ticks, other.ticks, &difference));
    return TimeSpan(difference);
}

std::string TimeSpan::ToString() const
{
    std::string text = ticks < 0 ? "-" : "";
    if (Days() != 0)
        text += fmt::format("{}.", std::abs(Days()));
    // The parts carry the sign of the whole and the minus is already written, so each is made
    // positive alone. Negating the ticks instead would overflow for MinValue.
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    // Seven digits make one tick the last place: 1.5 seconds leaves 5,000,000 ticks and prints
    // ".5000000".
    if (const std::int64_t fraction = ticks % TicksPerSecond; fraction != 0)
        text += fmt::format(".{:07}", std::abs(fraction));
    return text;
}

TimeSpan TimeSpan::Parse(std::string_view text)
{
    TimeTextReader reader(text);
    const bool negative = reader.Skip('-');
    int days = reader.Digits(1, 8, MaxValue.Days());
    TimeSpan time;
    if (!reader.AtEnd())
    {
        // The first number is days only if a dot follows or the text ends. "1.02:03" is 1 day and
        // 2 hours, "02:03" moves the 2 from days to hours, and "5" is 5 days.
        const int hours = reader.Skip('.') ? reader.Digits(1, 2, 23) : std::exchange(days, 0);
        reader.Require(hours < 24);
        time = FromHours(hours) + reader.MinutesAndSeconds();
        reader.Require(reader.AtEnd());
    }
    // Subtracting from negative days, rather than negating a positive sum, lets the text of
    // MinValue be read: its positive counterpart is one tick too long.
    return negative ? FromDays(-days) - time : FromDays(days) + time;
}
} // namespace Velmora

namespace Engine
{
Value Codec<Velmora::TimeSpan>::Write(const Subject& object, const WriteOptions&)
{
    return object.ToString();
}

void Codec<Velmora::TimeSpan>::Read(const Value& value, Subject& object, const ReadOptions&)
{
    object = Subject::Parse(value.AsString());
}
} // namespace Engine
