/*
 * Adds, orders, prints and parses amounts held as a mantissa and a power of 1000. Addition works
 * at the lower of the two powers and climbs back to the higher one; the constructor restores the
 * normal form where a result may have left it. The text for players cuts digits and names the
 * power, while the scientific text turns the power into a decimal exponent, which Parse splits
 * again. The codec stores that scientific text.
 */
#include "foundation/number/number.h"

#include "foundation/errors.h"
#include "foundation/number/mathn.h"
#include "foundation/text/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace Velmora
{
namespace
{
/// The decimal exponent is three times the power, which needs more than 64 bits
/// at the extremes.
__extension__ using WideExponent = __int128;

/// For each gap between two powers: as many factors of 1000, filled up with
/// ones.
constexpr auto GapSteps = [] {
    // Each row has five entries whatever the gap, so the loops over it have a fixed length. A gap
    // of 2 gives 1000, 1000, 1, 1, 1.
    std::array<std::array<double, Number::MaxDigitsPrecision>, Number::MaxDigitsPrecision + 1> steps{};
    for (std::size_t gap = 0; gap < steps.size(); ++gap)
        for (std::size_t step = 0; step < steps[gap].size(); ++step)
            steps[gap][step] = step < gap ? Number::POWER_SCALE : 1;
    return steps;
}();

// 1000 to the power of the gap. 1K minus 999 leaves 1, which is below 1e3, so that sum is built at
// the low power.
constexpr std::array<double, Number::MaxDigitsPrecision + 1> GapScale = {1, 1e3, 1e6, 1e9, 1e12, 1e15};

std::uint32_t Fold(std::uint64_t bits)
{
    return static_cast<std::uint32_t>(bits ^ (bits >> 32));
}

template <class T>
int Compare(T a, T b)
{
    return (a > b) - (a < b);
}
} // namespace

Number operator+(Number x, Number y)
{
    // Zero is stored with power 0 and would otherwise win over an amount of power -6 or less,
    // which would be dropped as too small.
    if (x.mantissa == 0) [[unlikely]]
        return y;
    if (y.mantissa == 0) [[unlikely]]
        return x;

    // Which term is higher is as likely either way, so it picks by index and mask, not by a branch.
    const std::array mantissas = {x.mantissa, y.mantissa};
    const bool higher = y.power > x.power;
    // All ones when y is higher, else zero. The xor then swaps the powers: 1 and 3 give 2, so 1 ^
    // 2 = 3 is the high one and 3 ^ 2 = 1 the low one.
    const std::int64_t toY = -static_cast<std::int64_t>(higher) & (x.power ^ y.power);
    const std::int64_t highPower = x.power ^ toY;
    const std::int64_t lowPower = y.power ^ toY;
    // Unsigned, because the distance between the extreme powers does not fit a signed 64-bit
    // value.
    const std::uint64_t gap = static_cast<std::uint64_t>(highPower) - static_cast<std::uint64_t>(lowPower);
    if (gap > Number::MaxDigitsPrecision)
        return higher ? y : x;

    // 2K plus 500 becomes 2000 + 500 = 2500 at power 0, then 2.5 at power 1.
    double sum = mantissas[higher];
#pragma GCC unroll 5
    for (const double step : GapSteps[gap])
        sum *= step;
    sum += mantissas[!higher];

    // Unless the terms cancel, the sum climbs back through the whole gap.
    if (const double magnitude = std::abs(sum); !(magnitude >= GapScale[gap]) || std::isinf(magnitude)) [[unlikely]]
        return Number(sum, lowPower);
#pragma GCC unroll 5
    for (const double step : GapSteps[gap])
        sum /= step;
    // Only a carry out of the high power needs the constructor's division.
    if (std::abs(sum) < Number::Scale) [[likely]]
        return Number::Unnormalized(sum, highPower);
    return Number(sum, highPower);
}

int Number::OrderWithNaN(Number x, Number y)
{
    if (x.power != y.power)
        return Compare(x.power, y.power);
    return Compare(std::isnan(y.mantissa), std::isnan(x.mantissa));
}

std::int32_t Number::GetHashCode() const
{
    // Numbers that compare equal must hash equally, so a NaN gets one fixed bit pattern, and
    // adding 0.0 turns a negative zero into a positive one.
    const double canonical = std::isnan(mantissa) ? std::numeric_limits<double>::quiet_NaN() : mantissa + 0.0;
    return static_cast<std::int32_t>((Fold(std::bit_cast<std::uint64_t>(canonical)) * 397) ^ Fold(power));
}

Number::operator double() const
{
    // An infinite mantissa is returned as it is: with a very low power, the product would be zero
    // times infinity, a NaN.
    return std::isfinite(mantissa) ? std::pow(Scale, static_cast<double>(power)) * mantissa : mantissa;
}

Number::operator int() const
{
    return SaturatingCast<int>(static_cast<double>(*this));
}

std::string Number::GetPowerName(std::int64_t power)
{
    static constexpr std::array Named = {"", "K", "M", "B", "T"};
    constexpr int Letters = 26;
    if (power < 0)
        throw OutOfRangeError("power");
    if (power < std::ssize(Named))
        return Named[power];

    // Count a, b, ... z, aa, ab, ... and skip the single letters.
    std::string name;
    // Power 5 starts at 27, which gives an 'a' and leaves 1, which gives another: "aa". The last
    // letter comes out first, hence the insertion at the front.
    for (std::uint64_t rest = static_cast<std::uint64_t>(power) - Named.size() + Letters + 1; rest > 0;
         rest = (rest - 1) / Letters)
        name.insert(name.begin(), static_cast<char>('a' + (rest - 1) % Letters));
    return name;
}

std::string Number::ToNiceString(bool truncateApproximatelyZero, std::string_view format) const
{
    if (!std::isfinite(mantissa))
        return FormatNumber(mantissa);
    const Number cut = Mathn::Truncate(*this, Mathn::DefaultComparisonPrecision);
    // Nonzero amounts below one have a negative power; zero itself has power 0 and is caught by
    // the second test.
    if (power < 0 || Mathn::IsApproximatelyZero(*this))
        return truncateApproximatelyZero ? FormatNumber(0, format) : FormatPlainDecimal(static_cast<double>(cut));
    return FormatNumber(cut.mantissa) + GetPowerName(cut.power);
}

std::string Number::ToString(std::string_view format, const Culture& culture) const
{
    return fmt::format("{}*{}\u02C6{}", FormatNumber(mantissa, format, culture), POWER_SCALE, power);
}

std::string Number::ToScientificNotationString(const Culture& culture) const
{
    if (power == 0 || !std::isfinite(mantissa))
        return FormatNumber(mantissa, "R", culture);

    double digits = mantissa;
    // 500 at power -1 starts with exponent -3 and ends as 5E-1.
    WideExponent exponent = WideExponent{power} * PowerScaleDigitCount;
    for (; std::abs(digits) < 1; --exponent)
        digits *= SCIENTIFIC_SCALE;
    for (; std::abs(digits) >= SCIENTIFIC_SCALE; ++exponent)
        digits /= SCIENTIFIC_SCALE;
    // Stopping at the limit keeps the text readable, and with it the save that
    // holds it.
    const auto written = static_cast<std::int64_t>(std::clamp<WideExponent>(exponent, -MaxPower, MaxPower));
    // The lower limit is -MaxPower, since the absolute value of the lowest 64-bit number would not
    // fit.
    return fmt::format("{}E{}{}", FormatNumber(digits, "R", culture), GetSignString(written), std::abs(written));
}

Number Number::Parse(std::string_view text, const Culture& culture)
{
    // Set before parsing, so it stays changed even when the text is rejected.
    Culture::Current() = culture;
    try
    {
        const std::size_t exponentAt = text.find_first_of("Ee");
        const double digits = ParseDouble(text.substr(0, exponentAt), culture);
        if (exponentAt == std::string_view::npos)
            return Number(digits, std::isinf(digits) ? MaxPower : 0);
        const std::int64_t exponent = ParseInt64(text.substr(exponentAt + 1));
        // 4.5E+13 leaves remainder 1 and power 4, so 45 at power 4. An exponent of -1 leaves
        // remainder -1 and power 0, and the constructor turns 0.5 into 500 at power -1.
        const auto remainder = static_cast<double>(exponent % PowerScaleDigitCount);
        return Number(digits * std::pow(SCIENTIFIC_SCALE, remainder), exponent / PowerScaleDigitCount);
    }
    catch (const FormatError&)
    {
        std::throw_with_nested(
            FormatError(fmt::format("Failed to parse Number: {}, Culture: {}", text, culture.DisplayName)));
    }
}
} // namespace Velmora

namespace Engine
{
Value Codec<Velmora::Number>::Write(const Subject& object, const WriteOptions&)
{
    return object.ToScientificNotationString();
}

void Codec<Velmora::Number>::Read(const Value& value, Subject& object, const ReadOptions& options)
{
    // Old saves wrote a missing amount as an empty text.
    const bool missing = value.IsNull() || (value.IsString() && value.AsString().empty());
    const Subject read = missing ? Subject::Zero : Subject::Parse(value.AsText());
    if (options.Mend && !std::isfinite(read.DecimalValue()))
        value.Fail(fmt::format("{} is not a finite amount", value.AsText()));
    // Assigned last, so a text that Parse rejects leaves the old amount in place.
    object = read;
}
} // namespace Engine

namespace Engine
{
void Soundness<Velmora::Number>::Check(Needs& needs, Velmora::Number number)
{
    if (!std::isfinite(number.DecimalValue()))
        needs.Refuse("", fmt::format("is {}, not a finite amount", number.DecimalValue()));
    if (number.DecimalValue() < 0 && !needs.NegativeAllowed())
        needs.Refuse("", fmt::format("is {}, below zero", number.ToScientificNotationString()));
}
} // namespace Engine
