#pragma once

#include "foundation/time/time_span.h"

#include <string>
#include <string_view>

namespace Velmora::Formatters
{

/// The units that a duration may be told in. Combine them with `|`; `All &
/// ~Days` counts long spans in hours.
enum class TimeFormatterUnit
{
    None = 1,
    Seconds = 2,
    Minutes = 4,
    Hours = 8,
    Days = 16,
    All = -2,
};

constexpr TimeFormatterUnit operator|(TimeFormatterUnit a, TimeFormatterUnit b)
{
    return static_cast<TimeFormatterUnit>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr TimeFormatterUnit operator&(TimeFormatterUnit a, TimeFormatterUnit b)
{
    return static_cast<TimeFormatterUnit>(static_cast<int>(a) & static_cast<int>(b));
}

constexpr TimeFormatterUnit operator~(TimeFormatterUnit units)
{
    return static_cast<TimeFormatterUnit>(~static_cast<int>(units));
}

/// Whether the two share a unit.
constexpr bool Contains(TimeFormatterUnit source, TimeFormatterUnit flags)
{
    return static_cast<int>(source & flags) != 0;
}

/// The suffixes that follow the numbers of a duration.
struct TimeLocalizer
{
    std::string Days;
    std::string Hours;
    std::string Minutes;
    std::string Seconds;
};

/// The suffixes of the current language.
TimeLocalizer DefaultTimeLocalizer();

/// Writes durations with one set of suffixes.
class BaseTimeFormatter
{
public:
    explicit BaseTimeFormatter(TimeLocalizer localizer) : suffixes(std::move(localizer)) {}

    /// The largest allowed unit and the next one: "1d 02h", "2h 03m", "0m 05s".
    std::string Format(TimeSpan duration, TimeFormatterUnit units) const;
    /// More seconds than a span can hold are reported, and read "Infinity".
    std::string Format(double durationInSeconds, TimeFormatterUnit units) const;

    /// The whole count of one unit: "5400s". Empty for anything but a single
    /// unit.
    std::string FormatSingleUnit(TimeSpan duration, TimeFormatterUnit unit) const;
    std::string FormatSingleUnit(double durationInSeconds, TimeFormatterUnit unit) const;

    /// The largest unit that is not zero: "1d", "59s".
    std::string FormatSingleUnit(TimeSpan duration) const;
    std::string FormatSingleUnit(double durationInSeconds) const;

private:
    TimeLocalizer suffixes;
};

/// `BaseTimeFormatter` in the current language, wrapped so that a duration
/// never breaks across lines.
namespace TimeFormatter
{

std::string Format(TimeSpan duration, TimeFormatterUnit units);
std::string Format(double durationInSeconds, TimeFormatterUnit units);
std::string FormatSingleUnit(TimeSpan duration, TimeFormatterUnit unit);
std::string FormatSingleUnit(double durationInSeconds, TimeFormatterUnit unit);
std::string FormatSingleUnit(TimeSpan duration);
std::string FormatSingleUnit(double durationInSeconds);
std::string FormatNoBreak(std::string_view text);

/// Takes the suffixes of the current language; a change of language does this
/// by itself.
void UpdateLocalizations();

} // namespace TimeFormatter
} // namespace Velmora::Formatters

namespace Fennowick
{
using namespace Velmora::Formatters;
}
