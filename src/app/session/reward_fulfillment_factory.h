#pragma once

#include "economy/rewards/reward_fulfillment.h"

namespace Fennowick
{
class CollectibleCardManager;
class IEarnItemFeedback;

namespace RewardFulfillmentModelFactory
{
/// The session's ways of granting rewards, over its card album, its reveals and its income boosts.
Owned<IRewardFulfillmentModel> Create(const CollectibleCardManager& album, IEarnItemFeedback& reveals,
                                      ITimedBoostProvider& incomeBoosts);
} // namespace RewardFulfillmentModelFactory
} // namespace Fennowick
