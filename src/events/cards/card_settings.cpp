/*
 * Defines the two remote config objects for cards, each tying a config key to its default
 * resource, and picks the boost values of a rarity. The header's real and visual getters both go
 * through that lookup.
 */
#include "events/cards/card_settings.h"

namespace Fennowick
{

RemoteConfigObject<CollectibleCardSettings> RemoteSettings::CollectibleCardSettings{
    "collectibleCardSettings", DefaultResource{"collectible-card-settings"}};
RemoteConfigObject<CollectibleCardBoostSettings> RemoteSettings::CollectibleCardBoostSettings{
    "collectibleCardBoostSettings", DefaultResource{"collectible-card-boost-settings"}};

CollectibleCardBoostValues CollectibleCardBoostSettings::ValuesOf(CollectibleCardRarity rarity) const
{
    switch (rarity)
    {
    case CollectibleCardRarity::Common: return CommonMultiplier;
    case CollectibleCardRarity::Rare: return RareMultiplier;
    case CollectibleCardRarity::Epic: return EpicMultiplier;
    case CollectibleCardRarity::Legendary: return LegendaryMultiplier;
    }
    // Reached only by a number outside the four rarities; both values are then 0.
    return {};
}

}
