/*
 * Scans the current catalog settings afresh on each lookup, by id or by id prefix, so no index has
 * to be kept in step with a fetched catalog.
 */
#include "economy/catalog/catalog_model.h"

#include <fmt/core.h>

namespace Fennowick
{
RemoteConfigObject<Fennowick::CatalogSettings> RemoteSettings::CatalogSettings{"catalogSettings",
                                                                               DefaultResource{"catalog-settings"}};

std::vector<CatalogItemData> CatalogModel::GetByPrefix(std::string_view prefix) const
{
    // The erase below works on this copy, so the settings stay whole; catalog order is kept, and
    // an empty prefix keeps every item.
    std::vector<CatalogItemData> items = settings->Items;
    std::erase_if(items, [prefix](const CatalogItemData& item) { return !item.Id.starts_with(prefix); });
    return items;
}

CatalogItemData CatalogModel::GetItem(std::string_view id) const
{
    const auto catalog = settings.Value();
    for (const CatalogItemData& item : catalog->Items)
        if (item.Id == id)
            return item;
    throw KeyNotFoundError(fmt::format("The catalog has no item {}.", id));
}
}
