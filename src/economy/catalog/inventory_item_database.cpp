/*
 * Registers the picture database and finds an entry by a linear search on its id, the first match
 * winning where ids repeat.
 */
#include "economy/catalog/inventory_item_database.h"

#include <algorithm>

namespace Fennowick
{

REGISTER_DATABASE(InventoryItemDatabase);

const InventoryItemDatabaseEntry& InventoryItemDatabase::GetById(std::string_view id) const
{
    const auto found = std::ranges::find(Entries, id, &InventoryItemDatabaseEntry::Id);
    if (found == Entries.end())
        throw InvalidOperationError("Sequence contains no matching element");
    return *found;
}

}
