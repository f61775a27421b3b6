#pragma once

#include "foundation/providers/date_time_provider.h"
#include "offers/daily/daily_reward_data.h"
#include "offers/daily/daily_reward_settings.h"

#include <optional>

namespace Fennowick
{

class IGenericRewardFulfillment;

enum class DailyRewardStatus
{
    Collected,
    Disabled,
    Active,
};
DESCRIBE_ENUM(DailyRewardStatus, Collected, Disabled, Active)

/// One day of the calendar, over its saved entry. It keeps the rewards that it was made with, whatever is fetched
/// later.
class DailyRewardEntryModel
{
public:
    /// In streak mode dates do not count, and the calendar says here which day is next.
    std::optional<DailyRewardStatus> OverrideStatus;

    DailyRewardEntryModel(int streak, DailyRewardEntryData& data, RewardSettings settings,
                          const IDateTimeProvider& clock, IGenericRewardFulfillment& fulfillment);

    int Day() const { return data.Day; }
    /// Its place in the calendar, from 0.
    int Streak() const { return streak; }
    const std::vector<GenericRewardSettings>& Rewards() const { return settings.Rewards; }
    bool EnableAdButton() const { return settings.EnableAdButton; }
    DailyRewardStatus CurrentStatus() const;

    /// Multiplies amounts and a boost's duration. Throws unless this day is active.
    void GrantReward(int multiplier);

private:
    int streak;
    DailyRewardEntryData& data;
    RewardSettings settings;
    const IDateTimeProvider& clock;
    IGenericRewardFulfillment& fulfillment;
};

using IDailyRewardEntryModel = DailyRewardEntryModel;

class DailyRewardEntryModelFactory
{
public:
    explicit DailyRewardEntryModelFactory(IGenericRewardFulfillment& genericFulfillment)
        : fulfillment(genericFulfillment)
    {
    }

    DailyRewardEntryModel Create(int streak, DailyRewardEntryData& data, const RewardSettings& settings) const
    {
        return {streak, data, settings, DateTimeProvider::Instance(), fulfillment};
    }

private:
    IGenericRewardFulfillment& fulfillment;
};

}
