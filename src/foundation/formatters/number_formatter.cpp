/*
 * Writes counts, percentages, multipliers and byte sizes as text. Values with decimals pass
 * through one rounding helper, which then groups the digits with commas; whole counts skip the
 * rounding and are grouped with spaces.
 */
#include "foundation/formatters/number_formatter.h"

#include <array>
#include <cmath>

#include <fmt/core.h>

namespace Velmora::Formatters
{
namespace
{

std::string GroupThousands(std::string number, char separator)
{
    // Starting after the sign keeps "-123" from becoming "-,123". Separators go in from right to
    // left, so the positions still to come stay valid: "1234567.5" becomes "1234,567.5", then
    // "1,234,567.5".
    const size_t first = number.starts_with('-') ? 1 : 0;
    for (size_t end = std::min(number.find('.'), number.size()); end > first + 3; end -= 3)
        number.insert(end - 3, 1, separator);
    return number;
}

/// Halves round away from zero, as the number reads: a float holds seven
/// digits, so 1.005 counts as written.
std::string WithDecimals(float value, int decimalPlaces)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    const double scale = std::pow(10.0, decimalPlaces);
    // As a float, 1.005 is slightly less than written, so with two places it scales to about
    // 100.4999995. The nudge lifts that just past 100.5, and the result is 1.01. From a million
    // on, the nudge would add a tenth or more, so it is left out.
    const double nudged = value * scale * (std::abs(value * scale) < 1e6 ? 1 + 1e-7 : 1);
    const double rounded = std::round(nudged) / scale + 0.0; // adding 0 turns -0 into 0
    return GroupThousands(fmt::format("{:.{}f}", rounded, decimalPlaces), ',');
}

} // namespace

std::string NumberFormatter::ToSpacedThousandString(int value)
{
    return GroupThousands(std::to_string(value), ' ');
}

std::string NumberFormatter::ToSpacedThousandString(std::uint64_t value)
{
    return GroupThousands(std::to_string(value), ' ');
}

std::string NumberFormatter::ToPercentString(float value, bool includeSymbol, int decimalPlaces)
{
    return WithDecimals(value * 100, decimalPlaces) + (includeSymbol ? "%" : "");
}

std::string NumberFormatter::ToInversePercentString(float value, bool includeSymbol, int decimalPlaces)
{
    // A value above 1 gives a negative rest: 1.25 reads "-25%".
    return WithDecimals(100 - value * 100, decimalPlaces) + (includeSymbol ? "%" : "");
}

std::string NumberFormatter::ToPositivePercentString(float value, bool includeSymbol, int decimalPlaces)
{
    return "+" + ToPercentString(value, includeSymbol, decimalPlaces);
}

std::string NumberFormatter::ToNegativePercentString(float value, bool includeSymbol, int decimalPlaces)
{
    return "-" + ToPercentString(value, includeSymbol, decimalPlaces);
}

std::string NumberFormatter::ToMultiplierString(float value, int decimalPlaces)
{
    return WithDecimals(value, decimalPlaces) + "x";
}

std::string ByteFormatter::Format(std::uint64_t value, int decimalPlaces)
{
    static constexpr std::array suffixes = {"bytes", "KB", "MB", "GB", "TB", "PB"};
    const double scale = std::pow(10.0, decimalPlaces);
    auto size = static_cast<float>(value);
    size_t unit = 0;
    // The test uses the number as it will be rounded: with one place, 999.96 KB would read 1000.0,
    // so it moves on to "1.0 MB". Units change at 1000 but divide by 1024. The last unit takes
    // whatever is left, so its number can pass 1000.
    for (; unit + 1 < suffixes.size() && std::nearbyint(size * scale) >= 1000 * scale; ++unit)
        size /= 1024;
    return WithDecimals(size, decimalPlaces) + " " + suffixes[unit];
}

} // namespace Velmora::Formatters
