/*
 * Finds the look of a rarity, a country's flag and an athlete's portrait by searching the loaded
 * lists from the front. A missing rarity is an error, while a missing picture gives an empty
 * sprite.
 */
#include "events/cards/card_looks.h"

#include "engine/resources/content_check.h"
#include "foundation/text/string_extensions.h"

namespace Fennowick
{

REGISTER_DATABASE(RarityDatabase);
REGISTER_DATABASE(CountryFlagDatabase);
REGISTER_DATABASE(AthletePortraitDatabase);

namespace
{

std::string NameWithoutFolder(const Sprite& picture)
{
    // Without a slash, `rfind` gives npos, and adding 1 wraps to 0, so the whole name is kept.
    return picture.Name().substr(picture.Name().rfind('/') + 1);
}

}

const IRarityVisualSettings& RarityDatabase::Get(CollectibleCardRarity rarity) const
{
    const auto found = std::ranges::find(Entries, rarity, &RarityDatabaseEntry::Rarity);
    if (found == Entries.end())
        throw KeyNotFoundError("There is no look for the rarity " + EnumName(rarity));
    return *found;
}

Sprite CountryFlagDatabase::Get(std::string_view countryName) const
{
    const auto found = std::ranges::find(Flags, "Flag_" + std::string(countryName), NameWithoutFolder);
    return found == Flags.end() ? Sprite() : *found;
}

Sprite AthletePortraitDatabase::Get(std::string_view athleteName) const
{
    // Only the picture's name is lowered, so a caller's name with capitals never matches.
    for (const Sprite& portrait : Portraits)
        if (StringExtensions::ToLower(NameWithoutFolder(portrait)) == athleteName)
            return portrait;
    return {};
}

}
