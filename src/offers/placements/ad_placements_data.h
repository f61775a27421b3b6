#pragma once

#include "foundation/prelude.h"
#include "foundation/util/saturate.h"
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

    /// A count read from the save may already stand at the limit.
    void IncreaseRewardedCount(AdSource source, int amount)
    {
        int& count = RewardedCount[source];
        count = SaturatingAdd(count, amount);
    }

    static void Describe(auto& fields, auto& self) { fields("rewardedCount", self.RewardedCount); }

    static void Mend(auto& mending, AdPlacementsData& self)
    {
        for (auto& [source, count] : self.RewardedCount)
            mending.NotNegative("rewardedCount[" + CamelCase(EnumName(source)) + "]", count);
    }
};

}
