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

    virtual ~IFirestoreRemoteRewardHandler() = default;

    virtual Task<> ConsumeRemoteReward(std::string firebaseId) = 0;
    virtual Task<Rewards> GetRemoteRewardAsync(std::string firebaseId) = 0;
};

}
