#pragma once

#include "foundation/prelude.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Velmora
{
namespace EnumUtils
{
/// Every member, ordered by its value read as an unsigned number, so that
/// negative members come last.
template <DescribedEnum T>
std::vector<T> GetValues()
{
    std::vector<T> members = EnumValues<T>();
    std::ranges::sort(members, {}, [](T member) { return static_cast<std::make_unsigned_t<T>>(member); });
    return members;
}
} // namespace EnumUtils

/// Turns a number into an enumeration, whether or not a member has it. One that
/// does not fit throws OverflowError.
template <class TEnum>
struct EnumConverter
{
    static TEnum Convert(int value) { return ConvertLong(value); }

    static TEnum ConvertLong(std::int64_t value)
    {
        if (!std::in_range<std::underlying_type_t<TEnum>>(value))
            throw OverflowError(std::to_string(value) + " does not fit " + ShortTypeName(typeid(TEnum)) + ".");
        return static_cast<TEnum>(value);
    }
};
} // namespace Velmora
