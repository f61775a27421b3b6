#include "economy/rewards/reward_fulfillment.h"

#include "economy/boosts/timed_boost_provider.h"
#include "economy/production/currency_generation_info.h"
#include "economy/rewards/reward_reveal.h"

namespace Fennowick
{
AbsoluteCurrency CurrencyFulfillment::GrantReward(const CurrencyReward& reward)
{
    const AbsoluteCurrency amount = reward.GetValue(city.CurrencyGenerationInfo());
    amount.Earn(CurrencyEarnSource::Shop);
    reveals.Show(CurrencyInfo::FromAbsoluteCurrency(amount));
    return amount;
}

void CurrencyFulfillment::TakeBack(const CurrencyReward& reward)
{
    reward.GetValue(city.CurrencyGenerationInfo()).TakeBack();
}

void CurrencyFulfillment::TakeBackPaid(CurrencyType type, Number amount, MapId paidIn)
{
    AbsoluteCurrency(city.CurrencyGenerationInfo().WalletsProvider(), amount, type, paidIn).TakeBack();
}

void TimedBoostFulfillment::GrantReward(const TimedBoostReward& reward)
{
    incomeBoosts.ActivateGlobalBoost(reward.Id, reward.Multiplier, reward.Duration);
}

void GenericRewardFulfillment::GrantReward(const GenericRewardSettings& reward)
{
    std::optional<AbsoluteCurrency> paid;
    GrantTellingPaid(reward, paid);
}

void GenericRewardFulfillment::GrantTellingPaid(const GenericRewardSettings& reward,
                                                std::optional<AbsoluteCurrency>& paid)
{
    // Noted before the cards, which may fail after the currency is in the wallet.
    if (reward.CurrencyReward)
        paid = currency.GrantReward(*reward.CurrencyReward);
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

void GenericRewardFulfillment::TakeBackPaid(CurrencyType type, Number amount, MapId city)
{
    currency.TakeBackPaid(type, amount, city);
}

RewardFulfillmentModel::RewardFulfillmentModel(ICurrencyGenerationInfoProvider& city, IRewardReveal& reveals,
                                               Owned<ICollectibleCardFulfillment> cardFulfillment,
                                               ITimedBoostProvider& incomeBoosts)
    : cards(std::move(cardFulfillment)), currency(city, reveals), boosts(incomeBoosts),
      generic(currency, *cards, boosts)
{
}
}
