#pragma once

#include <cstdint>
#include <string>

/// The text forms of counts, percentages and multipliers. They are the same in
/// every language.
namespace Velmora::Formatters::NumberFormatter
{

/// "1 234 567"
std::string ToSpacedThousandString(int value);
std::string ToSpacedThousandString(std::uint64_t value);

/// 0.125 is "12.5%".
std::string ToPercentString(float value, bool includeSymbol, int decimalPlaces);
/// What is left of the whole: 0.25 is "75%".
std::string ToInversePercentString(float value, bool includeSymbol, int decimalPlaces);
/// These two put their sign in front whatever the value's own sign is.
std::string ToPositivePercentString(float value, bool includeSymbol, int decimalPlaces);
std::string ToNegativePercentString(float value, bool includeSymbol, int decimalPlaces);

/// "2.0x"
std::string ToMultiplierString(float value, int decimalPlaces);

template <class T>
std::string ToSign(const T& value)
{
    return value > T(0) ? "+" : value < T(0) ? "-" : "";
}

} // namespace Velmora::Formatters::NumberFormatter

namespace Velmora::Formatters::ByteFormatter
{

/// "1.5 KB". Never shows four whole digits below the largest unit: 1000 bytes
/// already read "1 KB".
std::string Format(std::uint64_t value, int decimalPlaces);

} // namespace Velmora::Formatters::ByteFormatter

namespace Fennowick
{
using namespace Velmora::Formatters;
}
