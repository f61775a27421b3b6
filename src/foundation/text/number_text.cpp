/*
 * Turns numbers into text and text into numbers without the C locale. On the way out a finite
 * value becomes a Decimal; a format, either a letter with a precision or a pattern, then decides
 * where KeepDigits rounds it and how WriteDigits lays it out. Hexadecimal skips the Decimal and
 * writes the bits. On the way in, the number parsers share Read, which demands that the whole
 * trimmed text be a number. Decimal itself uses ParseInt for its exponent, so the two directions
 * depend on each other.
 */
#include "foundation/text/number_text.h"

#include "foundation/errors.h"
#include "foundation/text/string_extensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Velmora
{
namespace
{
constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
constexpr int IntegerDigits = 20;

/// A finite number as decimal digits, so that rounding sees what a reader would
/// see: 2.675 rounds to 2.68.
struct Decimal
{
    bool Negative = false;
    std::string Digits; ///< Without zeros at either end; empty for zero.
    int PointAt = 0;    ///< How many digits stand before the decimal point; negative
                        ///< below 0.1.

    static Decimal FromScientific(std::string_view text)
    {
        Decimal result;
        result.Negative = text.starts_with('-');
        const std::size_t exponentAt = text.find('e');
        for (const char c : text.substr(0, exponentAt))
            if (c >= '0' && c <= '9')
                result.Digits += c;
        // Scientific text has one digit before its point, hence the one added: 1.2345e+02 gives
        // the digits 12345 and PointAt 3, while 5e-02 gives 5 and -1.
        result.PointAt = ParseInt(text.substr(exponentAt + 1)) + 1;
        result.DropTrailingZeros();
        return result;
    }

    // Without `decimals`, to_chars writes the shortest digits that read back as the same value;
    // with it, exactly that many after the first digit.
    template <std::floating_point Real>
    static Decimal Of(Real value, std::same_as<int> auto... decimals)
    {
        std::array<char, 128> text{};
        const auto end = std::to_chars(text.begin(), text.end(), value, std::chars_format::scientific, decimals...).ptr;
        return FromScientific({text.begin(), end});
    }

    static Decimal OfInteger(bool negative, std::uint64_t magnitude)
    {
        Decimal result{negative, std::to_string(magnitude)};
        // PointAt must be taken before the zeros are dropped: 1200 becomes the digits 12 with
        // PointAt 4.
        result.PointAt = static_cast<int>(result.Digits.size());
        result.DropTrailingZeros();
        return result;
    }

    int Count() const { return static_cast<int>(Digits.size()); }
    char DigitAt(int index) const { return index >= 0 && index < Count() ? Digits[index] : '0'; }
    std::string Sign() const { return Negative ? "-" : ""; }

    void DropTrailingZeros()
    {
        // If all digits are zeros, the search yields npos, and npos + 1 is 0, so everything is
        // erased. The reset then clears the sign too: -0.001 at two decimals shows as 0.00.
        Digits.erase(Digits.find_last_not_of('0') + 1);
        if (Digits.empty())
            *this = {};
    }

    // Rounds to the first `count` digits. The sign is kept apart, so halves move away from zero:
    // -2.5 becomes -3. A negative count leaves zero.
    void KeepDigits(int count)
    {
        if (count >= Count())
            return;
        const bool roundsUp = DigitAt(count) >= '5';
        Digits.resize(std::max(count, 0));
        if (roundsUp)
        {
            // Trailing nines would all carry, so they go and the digit before them rises: 1296 cut
            // to three digits becomes 13. If only nines were kept, a single 1 replaces them one
            // place higher: 9.996 at two decimals becomes 1 with PointAt 2, which is 10.
            Digits.erase(Digits.find_last_not_of('9') + 1);
            if (Digits.empty())
            {
                Digits = "1";
                ++PointAt;
            }
            else
                ++Digits.back();
        }
        DropTrailingZeros();
    }
};

/// Which digits of a number are shown around its decimal point.
struct Layout
{
    int MinWhole = 1;
    int MinDecimals = 0;
    int MaxDecimals = 0;
    bool Grouped = false;
};

// Writes no sign and does not look at MaxDecimals, so a caller that limits the decimals must round
// first.
std::string WriteDigits(const Decimal& number, const Layout& layout, const Culture& culture)
{
    std::string text;
    // `left` counts the whole digits still to write, this one included. For 42 with MinWhole 5 it
    // starts at index -3, where DigitAt supplies zeros: 00042. Grouping 1234567 puts separators
    // after the digits written at 7 and 4.
    for (int left = std::max(number.PointAt, layout.MinWhole); left > 0; --left)
    {
        text += number.DigitAt(number.PointAt - left);
        if (layout.Grouped && left > 1 && left % 3 == 1)
            text += culture.GroupSeparator;
    }
    // A negative PointAt adds the zeros after the point: the digit 5 with PointAt -1 needs 1 + 1
    // decimals, 0.05.
    const int decimals = std::max(layout.MinDecimals, number.Count() - number.PointAt);
    if (decimals > 0)
        text += culture.DecimalSeparator;
    for (int i = 0; i < decimals; ++i)
        text += number.DigitAt(number.PointAt + i);
    return text;
}

std::string WriteFixed(Decimal number, const Layout& layout, const Culture& culture)
{
    number.KeepDigits(number.PointAt + layout.MaxDecimals);
    return number.Sign() + WriteDigits(number, layout, culture);
}

std::string WriteScientific(Decimal number, int minDecimals, char letter, int exponentDigits, const Culture& culture)
{
    // The exponent has to be read before PointAt is overwritten: 1234.5 has PointAt 4 and becomes
    // 1.2345 with exponent 3.
    const int exponent = number.Digits.empty() ? 0 : number.PointAt - 1;
    number.PointAt = 1;
    return fmt::format("{}{}{}{:+0{}}", number.Sign(), WriteDigits(number, {.MinDecimals = minDecimals}, culture),
                       letter, exponent, exponentDigits + 1);
}

std::string WriteGeneral(const Decimal& number, int precision, const Culture& culture)
{
    // 0.0001 has PointAt -3 and stays plain; 0.00001 has -4 and becomes 1E-05. At precision 15,
    // 1E+15 has PointAt 16 and needs the exponent too.
    if (number.PointAt > precision || number.PointAt < -3)
        return WriteScientific(number, 0, 'E', 2, culture);
    return number.Sign() + WriteDigits(number, {}, culture);
}

/// One section of a pattern: digit placeholders with literal text on either
/// side.
struct Section
{
    // Both views point into the text given to the constructor, which must outlive the section.
    std::string_view Prefix;
    std::string_view Suffix;
    Layout Places{.MinWhole = 0};
    bool ShowsDigits = false;

    explicit Section(std::string_view text)
    {
        const std::size_t first = text.find_first_of("0#.");
        Prefix = text.substr(0, first);
        if (first == std::string_view::npos)
            return;
        ShowsDigits = true;
        const std::size_t end = std::min(text.find_first_not_of("0#.,", first), text.size());
        Suffix = text.substr(end);
        bool afterPoint = false;
        for (const char c : text.substr(first, end - first))
        {
            if (c == '.')
                afterPoint = true;
            else if (c == ',')
                Places.Grouped = true;
            else if (afterPoint)
            {
                ++Places.MaxDecimals;
                // The last 0 after the point sets the minimum, even behind a #: "0.0#" shows one
                // or two decimals, "0.#0" always two.
                if (c == '0')
                    Places.MinDecimals = Places.MaxDecimals;
            }
            else if (c == '0' || Places.MinWhole > 0)
                ++Places.MinWhole;
        }
    }
};

std::string WritePattern(Decimal number, std::string_view pattern, const Culture& culture)
{
    const std::vector<std::string> sections = StringExtensions::Split(pattern, ';');
    const bool hasNegativeForm = sections.size() > 1;
    Section section(sections[number.Negative && hasNegativeForm ? 1 : 0]);
    // A percent sign after the digits multiplies by 100 by moving the point: 0.25 becomes 25. Zero
    // is left out, since PointAt 2 would show it as 00.
    if (number.Count() > 0 && section.Suffix.find('%') != std::string_view::npos)
        number.PointAt += 2;
    number.KeepDigits(number.PointAt + section.Places.MaxDecimals);
    // Only after rounding is it known whether the zero form applies: -0.4 under "+#;-#;0" first
    // picks "-#", then shows 0.
    if (number.Digits.empty())
        section = Section(sections[sections.size() > 2 ? 2 : 0]);
    return fmt::format("{}{}{}{}", hasNegativeForm ? "" : number.Sign(), section.Prefix,
                       section.ShowsDigits ? WriteDigits(number, section.Places, culture) : "", section.Suffix);
}

/// A letter and an optional precision of up to two digits, such as "N0".
/// Anything else is a pattern.
struct StandardFormat
{
    char Letter = 'G'; ///< In upper case.
    bool LowerCase = false;
    std::optional<int> Precision;

    static std::optional<StandardFormat> Read(std::string_view format)
    {
        StandardFormat result;
        if (format.empty())
            return result;
        result.LowerCase = format[0] >= 'a' && format[0] <= 'z';
        result.Letter = static_cast<char>(result.LowerCase ? format[0] - 'a' + 'A' : format[0]);
        if (result.Letter < 'A' || result.Letter > 'Z' || format.size() > 3 ||
            format.find_first_not_of("0123456789", 1) != std::string_view::npos)
            return std::nullopt;
        result.Precision = TryParseInt(format.substr(1));
        return result;
    }
};

std::string Write(Decimal number, int naturalDigits, std::string_view format, const Culture& culture)
{
    const auto standard = StandardFormat::Read(format);
    if (!standard)
        return WritePattern(std::move(number), format, culture);
    switch (standard->Letter)
    {
    case 'G': {
        const int digits = standard->Precision.value_or(0) > 0 ? *standard->Precision : naturalDigits;
        number.KeepDigits(digits);
        return WriteGeneral(number, digits, culture);
    }
    case 'F':
    case 'N': {
        const int decimals = standard->Precision.value_or(2);
        return WriteFixed(std::move(number), {1, decimals, decimals, standard->Letter == 'N'}, culture);
    }
    case 'E': {
        const int decimals = standard->Precision.value_or(6);
        // One digit stands before the point, so E2 keeps three: 1234.5 becomes 1.23E+003.
        number.KeepDigits(decimals + 1);
        return WriteScientific(std::move(number), decimals, standard->LowerCase ? 'e' : 'E', 3, culture);
    }
    // D and X arrive here only with floating-point values and R only with integers; the callers
    // handle the other cases themselves.
    default: throw FormatError(fmt::format("Unknown number format \"{}\".", format));
    }
}

template <std::floating_point Real>
std::string WriteReal(Real value, int naturalDigits, std::string_view format, const Culture& culture)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    const auto standard = StandardFormat::Read(format);
    // R keeps every digit needed to read the value back: the double 0.1 + 0.2 gives
    // 0.30000000000000004, where G gives 0.3.
    if (standard && standard->Letter == 'R')
        return WriteGeneral(Decimal::Of(value), naturalDigits, culture);
    const bool asksForDigits = standard && standard->Letter == 'G' && standard->Precision > naturalDigits;
    const int digits = asksForDigits ? *standard->Precision : naturalDigits;
    // Cutting to 15 digits before the format rounds turns the stored 2.67499999999999982 into
    // 2.675, which F2 then shows as 2.68. A G precision above the natural digits, such as G17,
    // widens this cut.
    return Write(Decimal::Of(value, digits - 1), naturalDigits, format, culture);
}

std::string WriteInteger(bool negative, std::uint64_t magnitude, std::string_view format, const Culture& culture)
{
    const auto standard = StandardFormat::Read(format);
    if (standard && standard->Letter == 'X')
    {
        // Unsigned arithmetic wraps to the two's complement bits. They are 64 bits wide, so -1
        // gives sixteen F.
        const std::uint64_t bits = negative ? 0 - magnitude : magnitude;
        const int width = standard->Precision.value_or(1);
        return standard->LowerCase ? fmt::format("{:0{}x}", bits, width) : fmt::format("{:0{}X}", bits, width);
    }
    const Decimal number = Decimal::OfInteger(negative, magnitude);
    if (standard && standard->Letter == 'D')
        return WriteFixed(number, {.MinWhole = std::max(1, standard->Precision.value_or(1))}, culture);
    return Write(number, IntegerDigits, format, culture);
}

template <class T>
std::errc Read(std::string_view text, T& value)
{
    text = StringExtensions::Trim(text);
    // from_chars accepts no plus sign, so one is removed. "+-5" keeps its plus and fails instead
    // of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return end == text.data() + text.size() ? error : std::errc::invalid_argument;
}

template <class T>
T ReadOrThrow(std::string_view text)
{
    T value{};
    const std::errc error = Read(text, value);
    if (error == std::errc::result_out_of_range)
        throw OverflowError(fmt::format("The number \"{}\" is out of range.", text));
    if (error != std::errc{})
        throw FormatError(fmt::format("\"{}\" is not a number.", text));
    return value;
}
} // namespace

std::string FormatNumber(double value, std::string_view format, const Culture& culture)
{
    return WriteReal(value, DoubleDigits, format, culture);
}

// Floats are not widened to double first, or 0.1F would show as 0.100000001490116.
std::string FormatNumber(float value, std::string_view format, const Culture& culture)
{
    return WriteReal(value, FloatDigits, format, culture);
}

std::string FormatNumber(std::int64_t value, std::string_view format, const Culture& culture)
{
    const auto bits = static_cast<std::uint64_t>(value);
    // Negating the unsigned bits also works for the lowest value, whose magnitude of 2^63 does not
    // fit a std::int64_t.
    return WriteInteger(value < 0, value < 0 ? 0 - bits : bits, format, culture);
}

std::string FormatNumber(std::uint64_t value, std::string_view format, const Culture& culture)
{
    return WriteInteger(false, value, format, culture);
}

std::string FormatPlainDecimal(double value, const Culture& culture)
{
    if (!std::isfinite(value))
        return FormatNumber(value);
    const Decimal number = Decimal::Of(value, DoubleDigits - 1);
    // Calling WriteDigits directly bypasses the exponent of WriteGeneral: 1.23E-05 has the digits
    // 123 and PointAt -4, so it gets 3 + 4 decimals.
    return number.Sign() + WriteDigits(number, {}, culture);
}

double ParseDouble(std::string_view text, const Culture& culture)
{
    // Thousands may be grouped, but only before the decimal separator.
    const std::size_t pointAt = text.find(culture.DecimalSeparator);
    // from_chars knows only the point and no groups, so the culture's separators are translated
    // first. Groups may have any size: "12,34" reads as 1234 in the invariant culture.
    std::string plain = StringExtensions::Replace(text.substr(0, pointAt), culture.GroupSeparator, "");
    if (pointAt != std::string_view::npos)
        plain.append(".").append(text.substr(pointAt + culture.DecimalSeparator.size()));
    return ReadOrThrow<double>(plain);
}

std::int64_t ParseInt64(std::string_view text)
{
    return ReadOrThrow<std::int64_t>(text);
}

std::uint64_t ParseUInt64(std::string_view text)
{
    return ReadOrThrow<std::uint64_t>(text);
}

int ParseInt(std::string_view text)
{
    return ReadOrThrow<int>(text);
}

bool ParseBool(std::string_view text)
{
    const std::string word = StringExtensions::ToLower(StringExtensions::Trim(text));
    if (word != "true" && word != "false")
        throw FormatError(fmt::format("\"{}\" is neither true nor false.", text));
    return word == "true";
}

// A number too large for an int gives nullopt, just as malformed or empty text does.
std::optional<int> TryParseInt(std::string_view text)
{
    int value = 0;
    return Read(text, value) == std::errc{} ? std::optional(value) : std::nullopt;
}
} // namespace Velmora
