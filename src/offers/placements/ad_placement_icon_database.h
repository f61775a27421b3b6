#pragma once

#include "engine/canvas/sprite.h"
#include "foundation/pools/resources_database.h"
#include "offers/placements/ad_source.h"

#include <vector>

namespace Fennowick
{

/// The pictures of the placements, for the quests that count their uses.
struct AdPlacementIconDatabase : ResourcesDatabase<AdPlacementIconDatabase>
{
    struct Entry
    {
        AdSource Type = AdSource::Unknown;
        Sprite Icon;

        static void Describe(auto& fields, auto& self) { fields("type", self.Type)("icon", self.Icon); }
    };

    std::vector<Entry> Entries;

    static void Describe(auto& fields, auto& self) { fields("entries", self.Entries); }

    /// Throws for a source without an entry.
    Sprite GetIcon(AdSource type) const;
};

}
