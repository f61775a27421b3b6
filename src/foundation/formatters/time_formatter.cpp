/*
 * Writes durations as short texts, either as two neighbouring units or as one. The class does the
 * arithmetic with the suffixes it was given; the free functions pass their calls to one shared
 * instance and wrap its text against line breaks. That instance is built on first use and gets new
 * suffixes when the language changes.
 */
#include "foundation/formatters/time_formatter.h"

#include "engine/resources/localization.h"
#include "foundation/prelude.h"

#include <cmath>

namespace Velmora::Formatters
{
namespace
{

// The formatter takes the suffixes of the language in force at the first call. The subscription is
// static so that it lasts as long as the program, and being declared second, it is destroyed
// first.
BaseTimeFormatter& SharedFormatter()
{
    static BaseTimeFormatter formatter(DefaultTimeLocalizer());
    static const Subscription following =
        Localization::OnLanguageChanged().Subscribe(&TimeFormatter::UpdateLocalizations);
    return formatter;
}

// Rounds down, not towards zero: 1.9 gives 1, but -0.5 gives -1.
std::string WholeCount(double total, const std::string& suffix)
{
    return std::to_string(static_cast<std::int64_t>(std::floor(total))) + suffix;
}

}

TimeLocalizer DefaultTimeLocalizer()
{
    // The order must match the fields of TimeLocalizer. All four are strings, so a swap would
    // still compile.
    return {Localization::Translate("Generic/time_format_day"), Localization::Translate("Generic/time_format_hour"),
            Localization::Translate("Generic/time_format_minute"),
            Localization::Translate("Generic/time_format_second")};
}

// Tries the units from the largest down. A unit that is not allowed is folded into the next: 1 day
// and 2 hours without Days become 26 hours and read "26h 00m". If the smaller unit of a pair is
// not allowed, the larger one stands alone.
std::string BaseTimeFormatter::Format(TimeSpan duration, TimeFormatterUnit units) const
{
    using enum TimeFormatterUnit;
    const auto pair = [](std::int64_t large, const std::string& largeSuffix, int small,
                         const std::string& smallSuffix) {
        // The sign is written apart so that a negative part keeps two digits: -5 reads "-05",
        // where padding the signed number to two places would give "-5".
        return fmt::format("{}{} {}{:02}{}", large, largeSuffix, small < 0 ? "-" : "", std::abs(small), smallSuffix);
    };

    const std::int64_t days = duration.Days();
    if (days > 0 && Contains(units, Days))
        return Contains(units, Hours) ? pair(days, suffixes.Days, duration.Hours(), suffixes.Hours)
                                      : FormatSingleUnit(duration, Days);

    const std::int64_t hours = duration.Hours() + 24 * days;
    if (hours > 0 && Contains(units, Hours))
        return Contains(units, Minutes) ? pair(hours, suffixes.Hours, duration.Minutes(), suffixes.Minutes)
                                        : FormatSingleUnit(duration, Hours);

    // Minutes are the last resort, whether or not the caller allows them: 5 hours with only Days
    // allowed read "300m". A duration under a minute reads "0m" here, with its seconds if those
    // are allowed.
    const std::int64_t minutes = duration.Minutes() + 60 * hours;
    return Contains(units, Seconds) ? pair(minutes, suffixes.Minutes, duration.Seconds(), suffixes.Seconds)
                                    : FormatSingleUnit(duration, Minutes);
}

std::string BaseTimeFormatter::Format(double durationInSeconds, TimeFormatterUnit units) const
{
    // This comes before the conversion because a larger number, infinity included, does not fit a
    // TimeSpan.
    if (durationInSeconds > TimeSpan::MaxValue.TotalSeconds())
    {
        Log::Exception(OverflowError("Unable to format infinity timespan!"));
        return "Infinity";
    }
    return Format(TimeSpan::FromSeconds(durationInSeconds), units);
}

std::string BaseTimeFormatter::FormatSingleUnit(TimeSpan duration, TimeFormatterUnit unit) const
{
    // Uses the total, not the part within the next larger unit: 90 minutes read "90m" in minutes
    // and "1h" in hours.
    switch (unit)
    {
    case TimeFormatterUnit::Seconds: return WholeCount(duration.TotalSeconds(), suffixes.Seconds);
    case TimeFormatterUnit::Minutes: return WholeCount(duration.TotalMinutes(), suffixes.Minutes);
    case TimeFormatterUnit::Hours: return WholeCount(duration.TotalHours(), suffixes.Hours);
    case TimeFormatterUnit::Days: return WholeCount(duration.TotalDays(), suffixes.Days);
    default: return "";
    }
}

std::string BaseTimeFormatter::FormatSingleUnit(double durationInSeconds, TimeFormatterUnit unit) const
{
    return FormatSingleUnit(TimeSpan::FromSeconds(durationInSeconds), unit);
}

// Smaller units are dropped, not rounded: 1 day and 23 hours read "1d". A zero duration reaches
// the last line and reads "0s".
std::string BaseTimeFormatter::FormatSingleUnit(TimeSpan duration) const
{
    if (duration.Days() > 0)
        return WholeCount(duration.Days(), suffixes.Days);
    if (duration.Hours() > 0)
        return WholeCount(duration.Hours(), suffixes.Hours);
    if (duration.Minutes() > 0)
        return WholeCount(duration.Minutes(), suffixes.Minutes);
    return WholeCount(duration.Seconds(), suffixes.Seconds);
}

std::string BaseTimeFormatter::FormatSingleUnit(double durationInSeconds) const
{
    return FormatSingleUnit(TimeSpan::FromSeconds(durationInSeconds));
}

namespace TimeFormatter
{

std::string Format(TimeSpan duration, TimeFormatterUnit units)
{
    return FormatNoBreak(SharedFormatter().Format(duration, units));
}

std::string Format(double durationInSeconds, TimeFormatterUnit units)
{
    return FormatNoBreak(SharedFormatter().Format(durationInSeconds, units));
}

std::string FormatSingleUnit(TimeSpan duration, TimeFormatterUnit unit)
{
    return FormatNoBreak(SharedFormatter().FormatSingleUnit(duration, unit));
}

std::string FormatSingleUnit(double durationInSeconds, TimeFormatterUnit unit)
{
    return FormatNoBreak(SharedFormatter().FormatSingleUnit(durationInSeconds, unit));
}

std::string FormatSingleUnit(TimeSpan duration)
{
    return FormatNoBreak(SharedFormatter().FormatSingleUnit(duration));
}

std::string FormatSingleUnit(double durationInSeconds)
{
    return FormatNoBreak(SharedFormatter().FormatSingleUnit(durationInSeconds));
}

// The tags are part of the returned text, so its length and any comparison include them.
std::string FormatNoBreak(std::string_view text)
{
    return fmt::format("<nobr>{}</nobr>", text);
}

// Assigns to the shared object in place, so references to it stay valid.
void UpdateLocalizations()
{
    SharedFormatter() = BaseTimeFormatter(DefaultTimeLocalizer());
}

}
}
