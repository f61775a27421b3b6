#pragma once

#include "foundation/prelude.h"

#include <string>

namespace Fennowick
{
/// How many of each catalog item the player owns, by item id.
struct InventoryData
{
    OrderedMap<std::string, int> Items;

    static void Describe(auto& fields, auto& self) { fields("items", self.Items); }

    static void Mend(auto& mending, InventoryData& self)
    {
        for (auto& [id, count] : self.Items)
            mending.NotNegative("items[" + id + "]", count);
    }
};
} // namespace Fennowick
