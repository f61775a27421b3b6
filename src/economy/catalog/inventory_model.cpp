/*
 * Changes the saved counts in place, treating an id without an entry as none owned; removal erases
 * an entry once its count is no longer above zero.
 */
#include "economy/catalog/inventory_model.h"

#include "economy/catalog/catalog_settings.h"
#include "foundation/util/saturate.h"

namespace Fennowick
{
int InventoryModel::GetItemCount(const std::string& id) const
{
    return HasItem(id) ? data.Items.at(id) : 0;
}

void InventoryModel::AddItem(const CatalogItemData& item, int count)
{
    // Indexing creates a missing entry at 0, so adding 3 of a new item gives 3.
    int& held = data.Items[item.Id];
    held = SaturatingAdd(held, count);
}

bool InventoryModel::HasItem(const CatalogItemData& item) const
{
    return HasItem(item.Id);
}

void InventoryModel::RemoveItem(const CatalogItemData& item, int count)
{
    RemoveItem(item.Id, count);
}

void InventoryModel::RemoveItem(const std::string& id, int count)
{
    if (!HasItem(id))
        return;
    // Removing more than is held is allowed: taking 5 from 3 leaves nothing above zero, so the
    // entry goes.
    data.Items[id] = SaturatingSubtract(data.Items[id], count);
    if (data.Items[id] <= 0)
        data.Items.erase(id);
}

std::vector<std::string> InventoryModel::GetAllItemsWithPrefix(std::string_view prefix) const
{
    std::vector<std::string> ids;
    for (const auto& [id, count] : data.Items)
        if (id.starts_with(prefix))
            ids.push_back(id);
    return ids;
}
}
