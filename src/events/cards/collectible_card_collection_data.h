#pragma once

#include "events/cards/collectible_card_rarity.h"

#include <set>

namespace Fennowick
{

/// The album's milestones that were already reported. The cards themselves are in the player's inventory.
struct CollectibleCardCollectionData
{
    std::set<CollectibleCardRarity> CompletedRarities;
    std::set<int> TriggeredMilestones;
    std::set<int> TriggeredFoilMilestones;

    static void Describe(auto& fields, auto& self)
    {
        fields("completedRarities", self.CompletedRarities);
        fields("triggeredMilestones", self.TriggeredMilestones);
        fields("triggeredFoilMilestones", self.TriggeredFoilMilestones);
    }
};

}
