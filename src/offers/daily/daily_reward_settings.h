#pragma once

#include "economy/rewards/generic_reward_settings.h"
#include "foundation/settings/remote_settings.h"

#include <vector>

namespace Fennowick
{

/// What one day of the calendar pays.
struct RewardSettings
{
    /// What the advertisement multiplies a day's amounts and times by.
    static constexpr int AdvertisementMultiplier = 2;

    std::vector<GenericRewardSettings> Rewards;
    /// These two are carried by the format only: the advertisement is always offered, and always doubles.
    bool EnableAdButton = false;
    int AdRewardMultiplier = 0;

    bool operator==(const RewardSettings&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields("rewards", self.Rewards)("enableAdButton", self.EnableAdButton);
        fields("adRewardMultiplier", self.AdRewardMultiplier);
    }

    /// Doubled by the advertisement, each amount and time must still hold what its part needs.
    static void Require(Needs& needs, const RewardSettings& self)
    {
        needs.Unread("enableAdButton").Unread("adRewardMultiplier");
        for (size_t index = 0; index < self.Rewards.size(); ++index)
            GenericRewardSettings::RequireParts(needs, fmt::format("rewards[{}]", index), self.Rewards[index],
                                                AdvertisementMultiplier);
    }
};

struct DailyRewardSettings
{
    std::vector<RewardSettings> DailyRewards;
    /// Whether each day belongs to a date, so that missing one starts the calendar again. Otherwise the streak waits.
    bool DayReset = false;

    bool operator==(const DailyRewardSettings&) const = default;
    static void Describe(auto& fields, auto& self)
    {
        fields("dailyRewards", self.DailyRewards)("dayReset", self.DayReset);
    }
};

namespace RemoteSettings
{
extern RemoteConfigObject<DailyRewardSettings> DailyReward;
}

using IDailyRewardSettings = SettingsSource<DailyRewardSettings>;
using RemoteDailyRewardSettings = RemoteAdapter<RemoteSettings::DailyReward>;

enum class DailyRewardType
{
    COLLECTIBLE_CARD,
    HARD_CURRENCY,
    INCOME_HOURS,
    PRODUCTION_BOOST,
};
DESCRIBE_ENUM(DailyRewardType, COLLECTIBLE_CARD, HARD_CURRENCY, INCOME_HOURS, PRODUCTION_BOOST)

/// A plainer form of a reward, which the calendar does not read.
struct Rewards
{
    DailyRewardType RewardId{};
    int Amount = 0;

    static void Describe(auto& fields, auto& self) { fields("rewardId", self.RewardId)("amount", self.Amount); }
};

}
