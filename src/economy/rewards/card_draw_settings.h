#pragma once

#include "engine/core/record_needs.h"

namespace Fennowick
{
/// How many cards to draw, and the chance of each rarity, from 0 to 1.
struct CollectibleCardReward
{
    /// The album holds sixty cards and five copies foil one, so three hundred fill it; the draws we ship give two or
    /// three. Each card drawn is revealed on its own, so an amount far past these would keep the player watching
    /// reveals for ever.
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

    /// The chances of one draw, so that a card can be drawn.
    void RequireChances(Engine::Needs& needs, std::string_view key) const
    {
        needs.Chances(key, {{"commonCardDropChance", CommonCardDropChance},
                            {"rareCardDropChance", RareCardDropChance},
                            {"epicCardDropChance", EpicCardDropChance},
                            {"legendaryCardDropChance", LegendaryCardDropChance}});
    }

    /// `AmountToReward` cards, once the game has multiplied it by up to `times`, each drawn with these chances.
    void RequireDraws(Engine::Needs& needs, std::string_view key, int times = 1) const
    {
        needs.Count(key.empty() ? std::string("amountToReward") : fmt::format("{}.amountToReward", key), AmountToReward,
                    MostToReward / times, "cards, each revealed on its own");
        if (AmountToReward > 0)
            RequireChances(needs, key);
    }

    static void Require(Engine::Needs& needs, const CollectibleCardReward& self) { self.RequireDraws(needs, ""); }
};

using ICardDrawSettings = CollectibleCardReward;
} // namespace Fennowick
