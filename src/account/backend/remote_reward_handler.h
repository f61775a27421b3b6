#pragma once

#include "economy/rewards/generic_reward_settings.h"
#include "foundation/time/date_time.h"

#include <optional>
#include <string>
#include <vector>

namespace Fennowick
{

/// The gift that the backend may hold for a user: one document for each, which the backend writes anew for each gift.
/// A phone of the player claims it before it pays it, and confirms its claim once the player's cloud copy holds what
/// the gift owes; only a confirmed claim is paid. A claim that its phone does not confirm in time may be taken over by
/// another, and one that it does not take away in time is paid to the copies of its save that owe it.
class IFirestoreRemoteRewardHandler
{
public:
    /// A gift as the backend holds it.
    struct Gift
    {
        std::vector<GenericRewardSettings> Rewards;
        /// When the backend wrote it, in its own words. A gift written again, even the same one, has another, and so
        /// has every claim and confirmation written into it.
        std::string UpdateTime;
        /// The phone that has claimed it for its player, or empty while none has.
        std::string ClaimedBy;
        /// Names the claim that stands, and stays while it is confirmed. Empty while none stands, or when the claim
        /// was made before claims were named.
        std::string ClaimId;
        /// When the claim was made or confirmed, by the backend's clock; nothing when it does not say.
        std::optional<DateTime> ClaimedAt;
        /// Whether the phone of the claim has confirmed it.
        bool Confirmed = false;
        /// When it was read, by the same clock.
        DateTime ReadAt;
    };

    /// Nothing when there is no gift, or the backend cannot be reached just now.
    using Rewards = std::optional<std::vector<GenericRewardSettings>>;
    /// Nothing when the backend cannot be reached just now; else the gift, which is nothing when there is none.
    using Lookup = std::optional<std::optional<Gift>>;

    virtual ~IFirestoreRemoteRewardHandler() = default;

    /// Deletes the gift that was written at `updateTime`. False, and nothing deleted, when the backend has written
    /// another since, or none is there.
    virtual Task<bool> ConsumeRemoteReward(std::string firebaseId, std::string updateTime) = 0;
    /// Makes the gift written at `updateTime` this phone's to pay, under a new claim, so that no other phone of the
    /// player pays it too. A gift that another phone has claimed is taken over only when `takeOver` says so. Gives the
    /// gift as claimed, or nothing, and nothing claimed, when the backend has written another since, another phone's
    /// claim stands on it, or none is there.
    virtual Task<std::optional<Gift>> ClaimRemoteReward(std::string firebaseId, std::string updateTime,
                                                        std::string phone, bool takeOver = false) = 0;
    /// Confirms the claim that stands on the gift written at `updateTime`. Gives the update time after it, or nothing,
    /// and nothing confirmed, when the backend has written another since, no claim stands, or none is there.
    virtual Task<std::optional<std::string>> ConfirmRemoteReward(std::string firebaseId, std::string updateTime) = 0;
    virtual Task<Rewards> GetRemoteRewardAsync(std::string firebaseId) = 0;
    /// The same look-up, telling a backend that is out of reach from one that has no gift.
    virtual Task<Lookup> LookUpRemoteRewardAsync(std::string firebaseId) = 0;
};

}
