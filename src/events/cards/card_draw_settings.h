#pragma once

namespace Fennowick
{
/// How many cards to draw, and the chance of each rarity, from 0 to 1.
struct CollectibleCardReward
{
    int AmountToReward = 0;
    float CommonCardDropChance = 0;
    float RareCardDropChance = 0;
    float EpicCardDropChance = 0;
    float LegendaryCardDropChance = 0;

    bool operator==(const CollectibleCardReward&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields("amountToReward", self.AmountToReward);
        fields("commonCardDropChance", self.CommonCardDropChance)("rareCardDropChance", self.RareCardDropChance);
        fields("epicCardDropChance", self.EpicCardDropChance);
        fields("legendaryCardDropChance", self.LegendaryCardDropChance);
    }
};

using ICardDrawSettings = CollectibleCardReward;
} // namespace Fennowick
