/*
 * Works out the state of one calendar day and pays its rewards. GrantReward asks CurrentStatus
 * first, pays each reward through the fulfillment after Multiplied has scaled it, and then marks
 * the entry as collected, which CurrentStatus reports from then on unless it is overridden.
 */
#include "offers/daily/daily_reward_entry_model.h"

#include "economy/rewards/reward_fulfillment.h"
#include "foundation/time/day_numbers.h"
#include "foundation/util/saturate.h"

namespace Fennowick
{
namespace
{

// The parts are tested one by one, as a reward may have several. The saturating products stop at a
// limit instead of overflowing. An income boost gets longer, not stronger: a multiplier of 2
// doubles its Duration and leaves its own Multiplier alone.
GenericRewardSettings Multiplied(GenericRewardSettings reward, int multiplier)
{
    if (reward.CurrencyReward)
        reward.CurrencyReward->CurrencyAmount *= multiplier;
    if (reward.ProductReward)
        reward.ProductReward->Amount = SaturatingMultiply(reward.ProductReward->Amount, multiplier);
    if (reward.CollectibleCardReward)
        reward.CollectibleCardReward->AmountToReward =
            SaturatingMultiply(reward.CollectibleCardReward->AmountToReward, multiplier);
    if (reward.IncomeBoostReward)
        reward.IncomeBoostReward->Duration *= static_cast<float>(multiplier);
    return reward;
}

}

// The entry must outlive the model, which writes the claim into it.
DailyRewardEntryModel::DailyRewardEntryModel(int streak, DailyRewardEntryData& data, RewardSettings settings,
                                             const IDateTimeProvider& clock, IGenericRewardFulfillment& fulfillment)
    : streak(streak), data(data), settings(std::move(settings)), clock(clock), fulfillment(fulfillment)
{
}

DailyRewardStatus DailyRewardEntryModel::CurrentStatus() const
{
    // An override wins over the saved entry as well as over the clock.
    if (OverrideStatus)
        return *OverrideStatus;
    if (data.RewardCollected)
        return DailyRewardStatus::Collected;
    // Only the exact day is active: an unclaimed entry for day 100 is Disabled on day 99 and again
    // on day 101.
    return DateTimeExtensions2::DaysSinceBeginning(clock.StandsFor()) == data.Day ? DailyRewardStatus::Active
                                                                                  : DailyRewardStatus::Disabled;
}

void DailyRewardEntryModel::GrantReward(int multiplier)
{
    // Disabled days are refused as well as collected ones, before anything is paid; the status in
    // the message tells which it was.
    if (const DailyRewardStatus status = CurrentStatus(); status != DailyRewardStatus::Active)
        throw InvalidOperationError(
            fmt::format("DailyRewardEntry reward already collected Streak: {} Status: {}", streak, EnumName(status)));
    // A reward that fails is logged and does not keep the day open, or those before it would be paid at every claim.
    for (const GenericRewardSettings& reward : settings.Rewards)
        Log::Guard([&] { fulfillment.GrantReward(Multiplied(reward, multiplier)); });
    data.RewardCollected = true;
}

}
