/*
 * Wraps texts in rich-text tags and offers the plain string helpers that the number and pattern
 * code builds on. Texts are handled as UTF-8 bytes: the letter tests know ASCII only, so the bytes
 * of other characters keep their value, and Length and Truncate find characters by their first
 * byte. Calls run both ways with the number code, which uses Trim, Split and Replace from here and
 * supplies FormatNumber.
 */
#include "foundation/text/string_extensions.h"

#include "engine/core/math.h"
#include "foundation/errors.h"
#include "foundation/text/number_text.h"
#include "foundation/util/saturate.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace Velmora::StringExtensions
{
namespace
{
bool IsLower(char c)
{
    return c >= 'a' && c <= 'z';
}

bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

char Lower(char c)
{
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c)
{
    return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

/// The 16-bit units of the character that starts with this byte; none for a
/// byte inside a character.
int UnitsStartingAt(char byte)
{
    const auto bits = static_cast<unsigned char>(byte);
    if ((bits & 0xC0) == 0x80)
        return 0;
    // A four-byte character takes a surrogate pair in 16-bit text, so an emoji of that size counts
    // 2 + 0 + 0 + 0.
    return bits >= 0xF0 ? 2 : 1;
}

std::string SeparateWords(std::string_view text, char (*initial)(char))
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // Only a capital right after a small letter starts a word, so a run of capitals stays
        // whole: ToTitleCase makes "parseURLNow" into "parse URLNow".
        if (i > 0 && IsLower(text[i - 1]) && IsUpper(text[i]))
            result += {' ', initial(text[i])};
        else
            result += text[i];
    }
    return result;
}
} // namespace

std::string ToBold(std::string_view value)
{
    return fmt::format("<b>{}</b>", value);
}

std::string ToItalic(std::string_view value)
{
    return fmt::format("<i>{}</i>", value);
}

std::string ToSize(std::string_view value, int size)
{
    return fmt::format("<size={}>{}</size>", size, value);
}

std::string ToRelativeSize(std::string_view value, float multiplier)
{
    // The invariant culture keeps a point inside the tag: 1.125 gives "112.5%" on every thread.
    return fmt::format("<size={}%>{}</size>", FormatNumber(multiplier * 100, {}, Culture::Invariant()), value);
}

std::string ToColor(std::string_view value, const Engine::Color& color)
{
    // A channel of 0.5 gives 127.5, which rounds to 128 and is written as 80.
    const auto byte = [](float channel) { return SaturatingCast<std::uint8_t>(std::round(channel * 255)); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", byte(color.R), byte(color.G), byte(color.B),
                       byte(color.A), value);
}

std::string ToEmojiTag(std::string_view spriteName)
{
    std::string tag;
    AppendEmojiTag(tag, spriteName);
    return tag;
}

void AppendEmojiTag(std::string& out, std::string_view spriteName)
{
    fmt::format_to(std::back_inserter(out), "<sprite name={}> ", spriteName);
}

int Length(std::string_view value)
{
    int units = 0;
    for (const char byte : value)
        units += UnitsStartingAt(byte);
    return units;
}

std::string Truncate(std::string_view value, int limit)
{
    if (limit < 0)
        throw OutOfRangeError("limit");
    std::size_t end = 0;
    for (; end < value.size(); ++end)
    {
        // Inner bytes cost nothing, so the loop can stop only at the first byte of a character.
        // With limit 2, a letter followed by a two-unit emoji keeps just the letter.
        limit -= UnitsStartingAt(value[end]);
        if (limit < 0)
            break;
    }
    return std::string(value.substr(0, end));
}

std::string ToTitleCase(std::string_view text)
{
    return SeparateWords(text, Upper);
}

std::string ToSentenceCase(std::string_view text)
{
    return SeparateWords(text, Lower);
}

std::string ToLineCase(std::string_view text)
{
    return Replace(text, " ", "\n");
}

std::string ToSignedNumber(double number)
{
    // The pattern has no decimals, so the number is rounded: 2.5 becomes "+3" and -0.4 becomes
    // "0".
    return FormatNumber(number, "+#;-#;0", Culture::Invariant());
}

std::string SanitizeQuotes(std::string_view input)
{
    // Each mark and its plain form take one unit, so Length stays the same; the ellipsis becomes a
    // single point.
    static constexpr std::pair<std::string_view, std::string_view> PlainForms[] = {
        {"\u2018", "'"},  {"\u2019", "'"},  {"\u201B", "'"},  {"\u2032", "'"},  {"\u201A", ","},
        {"\u201C", "\""}, {"\u201D", "\""}, {"\u201E", "\""}, {"\u2033", "\""}, {"\u2026", "."},
    };
    std::string text(input);
    for (const auto& [mark, plain] : PlainForms)
        text = Replace(text, mark, plain);
    return text;
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    // In a blank text the search gives npos, which the minimum turns into removing everything. The
    // result still points into the caller's text.
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

std::string ToLower(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would be found at 0 forever, so it leaves the text unchanged. Inserted text
    // is not searched again: replacing "aa" with "a" turns "aaa" into "aa".
    while (!from.empty())
    {
        const std::size_t at = text.find(from);
        if (at == std::string_view::npos)
            break;
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    // Starting with one piece lets WritePattern take the first section even of an empty text.
    std::vector<std::string> pieces(1);
    for (const char c : text)
    {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::string Join(std::string_view separator, const std::vector<std::string>& pieces)
{
    return fmt::format("{}", fmt::join(pieces, separator));
}
} // namespace Velmora::StringExtensions
