#pragma once

#include "foundation/text/format.h"

#include <ranges>
#include <string>

namespace Velmora::DictionaryExtensions
{
/// "{a = 1}, {b = 2}", for log lines. An absent key or value is written as
/// nothing.
template <class Dictionary>
std::string ToFormattedString(const Dictionary& dictionary)
{
    const auto textOf = []<class T>(const T& value) {
        if constexpr (std::is_convertible_v<T, const char*>)
            return std::string(value ? value : "");
        else if constexpr (requires { static_cast<bool>(value), *value; })
            return value ? ToText(*value) : std::string();
        else
            return ToText(value);
    };
    std::string text;
    for (const auto& [key, value] : dictionary)
        text += (text.empty() ? "{" : ", {") + textOf(key) + " = " + textOf(value) + "}";
    return text;
}

template <class Pair, class Key, class Mapped>
void Deconstruct(const Pair& entry, Key& key, Mapped& value)
{
    key = entry.first;
    value = entry.second;
}
} // namespace Velmora::DictionaryExtensions

namespace Velmora::HashSetExtensions
{
/// Makes room before a bulk fill.
template <class Set>
void Initialize(Set& set, int capacity)
{
    set.reserve(capacity);
}
} // namespace Velmora::HashSetExtensions

namespace Velmora::ArrayExtensions
{
/// The cells of a two-dimensional array, row by row.
template <class Rows>
auto ToEnumerable(Rows& target)
{
    return std::views::join(target);
}
} // namespace Velmora::ArrayExtensions
