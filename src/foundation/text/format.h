#pragma once

#include "foundation/prelude.h"
#include "foundation/text/number_text.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Velmora
{
/// One value for a placeholder: a number, a truth value, a text, a described
/// enumeration, or anything with `ToString()`.
class FormatArgument
{
public:
    template <class T>
    FormatArgument(const T& argument) // NOLINT(google-explicit-constructor)
    {
        if constexpr (std::is_same_v<T, bool>)
            value = std::string(argument ? "True" : "False");
        else if constexpr (std::is_same_v<T, char>)
            value = std::string(1, argument);
        else if constexpr (std::is_floating_point_v<T>)
            value = argument;
        else if constexpr (std::signed_integral<T>)
            value = static_cast<std::int64_t>(argument);
        else if constexpr (std::unsigned_integral<T>)
            value = static_cast<std::uint64_t>(argument);
        else if constexpr (DescribedEnum<T>)
            value = EnumName(argument);
        else if constexpr (requires { argument.ToString(); })
            value = std::string(argument.ToString());
        else
            value = std::string(argument);
    }

    /// A text ignores the format.
    std::string ToString(std::string_view format = {}, const Culture& culture = Culture::Current()) const;

private:
    std::variant<std::string, std::int64_t, std::uint64_t, float, double> value;
};

/// Fills the placeholders `{0}`, `{1:D2}` and `{2,6:0.0}` (padded to six
/// characters) of a pattern; `{{` and `}}` are plain braces. A malformed
/// placeholder, or one without an argument, throws FormatError.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments,
                       const Culture& culture = Culture::Current());

template <class... Arguments>
std::string Format(const Culture& culture, std::string_view pattern, const Arguments&... arguments)
{
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return FormatList(pattern, list, culture);
}

template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments)
{
    return Velmora::Format(Culture::Current(), pattern, arguments...);
}

/// The text that `{0}` would show.
inline std::string ToText(const FormatArgument& value)
{
    return value.ToString();
}
} // namespace Velmora
