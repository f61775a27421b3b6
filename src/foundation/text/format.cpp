/*
 * Expands patterns with numbered placeholders. FormatList copies the literal text and hands what
 * stands between two braces to Fill, which picks the argument, has it write itself in the given
 * culture and pads the result. Numbers go on to FormatNumber, while texts come back as they are. A
 * placeholder that cannot be read ends in Reject, which quotes the whole pattern.
 */
#include "foundation/text/format.h"

#include "foundation/errors.h"
#include "foundation/text/string_extensions.h"

#include <algorithm>
#include <cstdlib>

namespace Velmora
{
namespace
{
constexpr int MaxWidth = 1000;

[[noreturn]] void Reject(std::string_view pattern)
{
    throw FormatError("The placeholders of \"" + std::string(pattern) + "\" do not match its arguments.");
}

/// `placeholder` is what stands between the braces: index[,width][:format].
std::string Fill(std::string_view placeholder, std::string_view pattern, std::span<const FormatArgument> arguments,
                 const Culture& culture)
{
    const std::size_t colon = placeholder.find(':');
    const std::string_view head = placeholder.substr(0, colon);
    // The comma is looked for only before the colon, since a format may hold one itself: "0:#,0"
    // has no width.
    const std::size_t comma = head.find(',');
    const auto index = TryParseInt(head.substr(0, comma));
    const auto width = comma == std::string_view::npos ? 0 : TryParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(arguments) || !width || *width < -MaxWidth || *width > MaxWidth)
        Reject(pattern);

    const std::string_view format = colon == std::string_view::npos ? "" : placeholder.substr(colon + 1);
    const std::string text = arguments[*index].ToString(format, culture);
    // Padding counts 16-bit units, not bytes. With width 6, "1.5" gets three blanks in front; with
    // -6, three behind.
    const std::string padding(std::max(0, std::abs(*width) - StringExtensions::Length(text)), ' ');
    return *width < 0 ? text + padding : padding + text;
}
} // namespace

std::string FormatArgument::ToString(std::string_view format, const Culture& culture) const
{
    return std::visit(
        [&]<class T>(const T& held) {
            if constexpr (std::is_same_v<T, std::string>)
                return held;
            else
                return FormatNumber(held, format, culture);
        },
        value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments, const Culture& culture)
{
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at)
    {
        const char c = pattern[at];
        if (c != '{' && c != '}')
            text += c;
        else if (at + 1 < pattern.size() && pattern[at + 1] == c)
            text += pattern[++at];
        else
        {
            // The first closing brace ends the placeholder, so a format cannot contain one.
            // "{{{0}}}" with 5 gives "{5}".
            const std::size_t close = pattern.find('}', at);
            if (c == '}' || close == std::string_view::npos)
                Reject(pattern);
            text += Fill(pattern.substr(at + 1, close - at - 1), pattern, arguments, culture);
            at = close;
        }
    }
    return text;
}
} // namespace Velmora
