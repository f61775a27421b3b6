#pragma once

#include "engine/canvas/sprite.h"
#include "foundation/pools/resources_database.h"

#include <string>
#include <vector>

namespace Fennowick
{

struct InventoryItemDatabaseEntry
{
    std::string Id;
    Engine::Sprite Sprite;

    static void Describe(auto& fields, auto& self) { fields("id", self.Id)("sprite", self.Sprite); }
};

/// The pictures of the catalog's items.
struct InventoryItemDatabase : ResourcesDatabase<InventoryItemDatabase>
{
    std::vector<InventoryItemDatabaseEntry> Entries;

    static void Describe(auto& fields, auto& self) { fields("entries", self.Entries); }

    /// Throws for an id without an entry.
    const InventoryItemDatabaseEntry& GetById(std::string_view id) const;
};

}
