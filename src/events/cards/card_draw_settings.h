#pragma once

#include "engine/core/record_needs.h"

namespace Fennowick
{
/// How many cards to draw, and the chance of each rarity, from 0 to 1.
struct CollectibleCardReward
{
    /// The album holds sixty cards and five copies foil one, so three hundred fill it; the draws we ship give two or
    /// three, and the mascot's reward, which counts seconds of production here, 120. Each card drawn is revealed on its
    /// own, so an amount far past these would keep the player watching reveals for ever.
    static constexpr int MostToReward = 1000;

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

    static void Require(Engine::Needs& needs, const CollectibleCardReward& self)
    {
        needs.Within("amountToReward", self.AmountToReward, 0, MostToReward);
    }
};

using ICardDrawSettings = CollectibleCardReward;
} // namespace Fennowick
