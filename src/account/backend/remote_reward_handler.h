#pragma once

#include "economy/rewards/generic_reward_settings.h"

#include <optional>
#include <string>
#include <vector>

namespace Fennowick
{

/// The gift that the backend may hold for a user: one document for each, which the backend writes anew for each gift.
class IFirestoreRemoteRewardHandler
{
public:
    /// A gift as the backend holds it.
    struct Gift
    {
        std::vector<GenericRewardSettings> Rewards;
        /// When the backend wrote it, in its own words. A gift written again, even the same one, has another.
        std::string UpdateTime;
        /// The phone that has claimed it for its player, or empty while none has.
        std::string ClaimedBy;
    };

    /// Nothing when there is no gift, or the backend cannot be reached just now.
    using Rewards = std::optional<std::vector<GenericRewardSettings>>;
    /// Nothing when the backend cannot be reached just now; else the gift, which is nothing when there is none.
    using Lookup = std::optional<std::optional<Gift>>;

    virtual ~IFirestoreRemoteRewardHandler() = default;

    /// Deletes the gift that was written at `updateTime`. False, and nothing deleted, when the backend has written
    /// another since, or none is there.
    virtual Task<bool> ConsumeRemoteReward(std::string firebaseId, std::string updateTime) = 0;
    /// Marks the gift written at `updateTime` as this phone's to pay, so that no other phone of the player pays it too.
    /// Gives the gift's update time after the claim, or nothing, and nothing claimed, when the backend has written
    /// another since, another phone has claimed it first, or none is there.
    virtual Task<std::optional<std::string>> ClaimRemoteReward(std::string firebaseId, std::string updateTime,
                                                               std::string phone) = 0;
    virtual Task<Rewards> GetRemoteRewardAsync(std::string firebaseId) = 0;
    /// The same look-up, telling a backend that is out of reach from one that has no gift.
    virtual Task<Lookup> LookUpRemoteRewardAsync(std::string firebaseId) = 0;
};

}
