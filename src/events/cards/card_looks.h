#pragma once

#include "engine/canvas/sprite.h"
#include "events/cards/collectible_card_rarity.h"
#include "foundation/pools/resources_database.h"

namespace Fennowick
{

struct RarityDatabaseEntry
{
    CollectibleCardRarity Rarity = CollectibleCardRarity::Common;
    Sprite Icon, Gradient;
    Engine::Color Color, ColorDark, DetailColor;

    static void Describe(auto& fields, auto& self)
    {
        fields("rarity", self.Rarity)("icon", self.Icon)("gradient", self.Gradient);
        fields("color", self.Color)("colorDark", self.ColorDark)("detailColor", self.DetailColor);
    }
};

using IRarityVisualSettings = RarityDatabaseEntry;

struct RarityDatabase : ResourcesDatabase<RarityDatabase>
{
    std::vector<RarityDatabaseEntry> Entries;

    /// Throws for a rarity without an entry.
    const IRarityVisualSettings& Get(CollectibleCardRarity rarity) const;

    static void Describe(auto& fields, auto& self) { fields("entries", self.Entries); }
};

struct CountryFlagDatabase : ResourcesDatabase<CountryFlagDatabase>
{
    std::vector<Sprite> Flags;

    /// The first picture called "Flag_" and that name, in exactly that case; empty if there is none.
    Sprite Get(std::string_view countryName) const;

    static void Describe(auto& fields, auto& self) { fields("flags", self.Flags); }
};

struct AthletePortraitDatabase : ResourcesDatabase<AthletePortraitDatabase>
{
    std::vector<Sprite> Portraits;

    /// The first picture whose name, in lower case, is that; empty if there is none.
    Sprite Get(std::string_view athleteName) const;

    static void Describe(auto& fields, auto& self) { fields("portraits", self.Portraits); }
};

}
