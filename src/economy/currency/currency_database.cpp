/*
 * Chooses the look of a currency, or a picture to suit an amount, by scanning the loaded tables
 * from the front, so the first match wins.
 */
#include "economy/currency/currency_database.h"

#include <algorithm>

namespace Fennowick
{

REGISTER_DATABASE(CurrencyDatabase);
REGISTER_DATABASE(HardCurrencySpriteDatabase);

const CurrencyUIInfo& CurrencyDatabase::GetByMap(MapId map) const
{
    const auto entry = std::ranges::find(Database, map, &CurrencyUIInfo::MapId);
    if (entry == Database.end())
        throw InvalidOperationError(fmt::format("There is no currency for {}.", EnumName(map)));
    return *entry;
}

const CurrencyUIInfo& CurrencyDatabase::GetByType(CurrencyType currencyType) const
{
    const auto entry = std::ranges::find(Database, currencyType, &CurrencyUIInfo::CurrencyType);
    if (entry == Database.end())
        throw InvalidOperationError(fmt::format("There is no currency of type {}.", EnumName(currencyType)));
    return *entry;
}

const CurrencyUIInfo& CurrencyDatabase::Get(MapId map, CurrencyType currencyType) const
{
    // Cities share the soft type, so the city has to choose among them; for hard currency the map
    // is not read.
    return currencyType == CurrencyType::Soft ? GetByMap(map) : GetByType(currencyType);
}

Sprite HardCurrencySpriteDatabase::GetByAmount(int amount) const
{
    constexpr int LargeAmount = 25;
    // 24 gives the first picture and 25 the second, unless the table holds just one; an empty
    // table makes at() throw.
    return Database.at(amount >= LargeAmount && Database.size() > 1 ? 1 : 0);
}

}
