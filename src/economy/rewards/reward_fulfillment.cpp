#include "economy/rewards/reward_fulfillment.h"

#include "economy/boosts/timed_boost_provider.h"
#include "economy/production/currency_generation_info.h"
#include "economy/rewards/reward_reveal.h"

namespace Fennowick
{
void CurrencyFulfillment::GrantReward(const CurrencyReward& reward)
{
    const AbsoluteCurrency amount = reward.GetValue(city.CurrencyGenerationInfo());
    amount.Earn(CurrencyEarnSource::Shop);
    reveals.Show(CurrencyInfo::FromAbsoluteCurrency(amount));
}

void CurrencyFulfillment::TakeBack(const CurrencyReward& reward)
{
    reward.GetValue(city.CurrencyGenerationInfo()).TakeBack();
}

void TimedBoostFulfillment::GrantReward(const TimedBoostReward& reward)
{
    incomeBoosts.ActivateGlobalBoost(reward.Id, reward.Multiplier, reward.Duration);
}

void GenericRewardFulfillment::GrantReward(const GenericRewardSettings& reward)
{
    if (reward.CurrencyReward)
        currency.GrantReward(*reward.CurrencyReward);
    if (reward.CollectibleCardReward)
        cards.GrantReward(*reward.CollectibleCardReward);
    if (reward.IncomeBoostReward)
        boosts.GrantReward(*reward.IncomeBoostReward);
}

bool GenericRewardFulfillment::TakeBack(const GenericRewardSettings& reward)
{
    if (reward.CurrencyReward)
        currency.TakeBack(*reward.CurrencyReward);
    return !reward.CollectibleCardReward && !reward.IncomeBoostReward;
}

RewardFulfillmentModel::RewardFulfillmentModel(ICurrencyGenerationInfoProvider& city, IRewardReveal& reveals,
                                               Owned<ICollectibleCardFulfillment> cardFulfillment,
                                               ITimedBoostProvider& incomeBoosts)
    : cards(std::move(cardFulfillment)), currency(city, reveals), boosts(incomeBoosts),
      generic(currency, *cards, boosts)
{
}
}
