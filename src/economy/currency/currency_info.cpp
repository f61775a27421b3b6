/*
 * Turns an amount and its currency into text and pictures. Text refers to an inline sprite by a
 * name built from the type and the city, without a look-up, while the Sprite getters go through
 * CurrencyDatabase.
 */
#include "economy/currency/currency_info.h"

#include "economy/currency/currency.h"
#include "economy/currency/currency_database.h"
#include "foundation/formatters/number_formatter.h"
#include "foundation/text/string_extensions.h"

#include <fmt/core.h>

namespace Fennowick
{
CurrencyInfo CurrencyInfo::FromAbsoluteCurrency(const AbsoluteCurrency& currency)
{
    return {currency.Value, currency.Type, currency.MapId};
}

int CurrencyInfo::IntValue() const
{
    return static_cast<int>(Value);
}

std::string CurrencyInfo::ToEmojiString() const
{
    std::string text;
    AppendEmojiString(text);
    return text;
}

void CurrencyInfo::AppendEmojiString(std::string& out) const
{
    StringExtensions::AppendEmojiTag(out, EmojiName());
    out += Value.ToNiceString(false, "0.00");
}

std::string CurrencyInfo::ToFormattedString(Number value, CurrencyType type)
{
    switch (type)
    {
    // The cast to int means that a hard amount beyond 32 bits shows as the nearest limit.
    case CurrencyType::Hard: return Formatters::NumberFormatter::ToSpacedThousandString(static_cast<int>(value));
    case CurrencyType::Soft: return value.ToNiceString(true, "0.00");
    }
    // Reached when the type is neither of the two, as after a bad cast; the amount then shows as
    // empty text.
    return {};
}

std::string CurrencyInfo::GetEmojiName(MapId map, CurrencyType type)
{
    // City 3 gives "Soft3". The number is the enum's own value, so renumbering MapId would change
    // which sprite a city asks for.
    return type == CurrencyType::Hard ? "Hard" : fmt::format("Soft{}", static_cast<int>(map));
}

std::string CurrencyInfo::GetEmoji(MapId map, CurrencyType type)
{
    return StringExtensions::ToEmojiTag(GetEmojiName(map, type));
}

std::string CurrencyInfo::GetTimerEmojiName(MapId map, CurrencyType type)
{
    return GetEmojiName(map, type) + "Timer";
}

std::string CurrencyInfo::GetTimerEmoji(MapId map, CurrencyType type)
{
    return StringExtensions::ToEmojiTag(GetTimerEmojiName(map, type));
}

Sprite CurrencyInfo::GetEmojiIcon(MapId map, CurrencyType type)
{
    // Throws when the database has no matching entry, though a name can be built for any city.
    return CurrencyDatabase::Instance()->Get(map, type).EmojiIcon;
}

Sprite CurrencyInfo::GetHighQualityIcon(MapId map, CurrencyType type)
{
    return CurrencyDatabase::Instance()->Get(map, type).HighQualityIcon;
}
}
