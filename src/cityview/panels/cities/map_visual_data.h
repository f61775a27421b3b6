#pragma once

#include "economy/currency/currency_info.h"
#include "foundation/pools/resources_database.h"

#include <vector>

namespace Fennowick
{
class IMapBalance;

struct MapIconDatabaseEntry
{
    MapId Id = MapId::Invalid;
    Sprite Icon;

    static void Describe(auto& fields, auto& self) { fields("id", self.Id)("icon", self.Icon); }
};

struct MapIconDatabase : ResourcesDatabase<MapIconDatabase>
{
    std::vector<MapIconDatabaseEntry> Entries;

    const MapIconDatabaseEntry& GetById(MapId id) const;

    static void Describe(auto& fields, auto& self) { fields("entries", self.Entries); }
};

/// A city as the city list and its preview present it.
struct MapVisualData
{
    MapVisualData() = default;
    explicit MapVisualData(const IMapBalance& map);

    MapId Id = MapId::Invalid;
    /// In the money of the city before it.
    CurrencyInfo UnlockCost;
    int TotalAttractions = 0;
    /// In all cities together.
    int AttractionsToUnlock = 0;

    std::string MapName() const;
    std::string MapDescription() const;
    std::string LockedDescription() const;
    Sprite MapIcon() const;
    Sprite MapFullscreenPreviewImage() const;
    Color TitleColor() const;
};
}
