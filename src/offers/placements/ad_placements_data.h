#pragma once

#include "foundation/prelude.h"
#include "offers/placements/ad_source.h"

namespace Fennowick
{

/// How often each placement has paid its reward, whether for an advertisement or for free.
struct AdPlacementsData
{
    OrderedMap<AdSource, int> RewardedCount;

    int GetRewardedCount(AdSource source) const
    {
        const int* count = RewardedCount.Find(source);
        return count ? *count : 0;
    }

    void IncreaseRewardedCount(AdSource source, int amount) { RewardedCount[source] += amount; }

    static void Describe(auto& fields, auto& self) { fields("rewardedCount", self.RewardedCount); }
};

}
