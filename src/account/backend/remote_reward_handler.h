#pragma once

#include "economy/rewards/generic_reward_settings.h"

#include <optional>
#include <string>
#include <vector>

namespace Fennowick
{

/// The gift that the backend may hold for a user.
class IFirestoreRemoteRewardHandler
{
public:
    /// Nothing when there is no gift, or the backend cannot be reached just now.
    using Rewards = std::optional<std::vector<GenericRewardSettings>>;
    /// Nothing when the backend cannot be reached just now; else the gift, which is nothing when there is none.
    using Lookup = std::optional<Rewards>;

    virtual ~IFirestoreRemoteRewardHandler() = default;

    virtual Task<> ConsumeRemoteReward(std::string firebaseId) = 0;
    virtual Task<Rewards> GetRemoteRewardAsync(std::string firebaseId) = 0;
    /// The same look-up, telling a backend that is out of reach from one that has no gift.
    virtual Task<Lookup> LookUpRemoteRewardAsync(std::string firebaseId) = 0;
};

}
