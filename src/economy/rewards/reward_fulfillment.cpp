#include "economy/rewards/reward_fulfillment.h"

#include "economy/boosts/timed_boost_provider.h"
#include "economy/production/currency_generation_info.h"
#include "economy/rewards/reward_reveal.h"

#include <algorithm>
#include <cmath>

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
    // Gems were paid as a whole number, which the save's text of it may miss by a little: cut to a whole number as it
    // stands, it could be one short.
    if (type == CurrencyType::Hard)
        amount = Number(std::round(static_cast<double>(amount)));
    AbsoluteCurrency(city.CurrencyGenerationInfo().WalletsProvider(), amount, type, paidIn).TakeBack();
}

PaidBoost TimedBoostFulfillment::GrantReward(const TimedBoostReward& reward)
{
    PaidBoost added{.Id = reward.Id, .Multiplier = reward.Multiplier, .Seconds = reward.Duration};
    if (const SharedBoost running = incomeBoosts.GetBoost(reward.Id))
    {
        added.Before = running->Duration;
        added.MultiplierBefore = running->Multiplier;
    }
    incomeBoosts.ActivateGlobalBoost(reward.Id, reward.Multiplier, reward.Duration);
    if (const SharedBoost boost = incomeBoosts.GetBoost(reward.Id))
    {
        added.Start = boost->StartDate;
        added.Begun = boost->Begun;
    }
    return added;
}

void TimedBoostFulfillment::TakeBack(const PaidBoost& added)
{
    // The boost that the reward began or lengthened, or one that took it in as it ran on once the clock was put right;
    // it has only grown since. The clock moves its start as it is set back or put right, and leaves when it was begun.
    // Run out only as the clock jumped over its end, it waits to run on with all that it had once the clock is put
    // right: one of its id may run meanwhile, taken anew.
    for (const SharedBoost& boost : {incomeBoosts.GetBoost(added.Id), incomeBoosts.GetLapsedBoost(added.Id)})
    {
        const std::optional<BoostPart> part = boost ? boost->Holding(added.Begun, added.Start) : std::nullopt;
        // The reward's seconds ran after those that the boost had, and before any added since, where the boost that
        // holds them has them; what was spent of them before it took them in stays spent.
        const double from = part ? std::max(added.Before, part->From) - part->From + part->At : 0;
        const double to = part ? added.Before + added.Seconds - part->From + part->At : 0;
        if (!part || boost->Duration < to)
            continue;
        // Its multiplier is the boost's own one's again, unless the boost was taken again since, which gave it the
        // multiplier that it has now, even one like the reward's. A thousandth of a second is what adding and taking
        // away the same seconds may leave over.
        const bool lengthenedSince = boost->Duration - boost->TakenBackFrom(to) > to + 1e-3;
        const bool ownMultiplier = added.MultiplierBefore && !lengthenedSince && boost->Multiplier == added.Multiplier;
        if (from < to)
            incomeBoosts.TakeBack(boost, from, to, ownMultiplier ? *added.MultiplierBefore : boost->Multiplier);
        return;
    }
}

void GenericRewardFulfillment::GrantReward(const GenericRewardSettings& reward)
{
    RewardsPaid paid;
    GrantTellingPaid(reward, paid);
}

void GenericRewardFulfillment::GrantTellingPaid(const GenericRewardSettings& reward, RewardsPaid& paid)
{
    // Each part is noted before the next, which may fail once it is granted.
    if (reward.CurrencyReward)
    {
        const AbsoluteCurrency amount = currency.GrantReward(*reward.CurrencyReward);
        paid.Currency.push_back({amount.Type, amount.Value, amount.MapId});
    }
    if (reward.CollectibleCardReward)
        cards.GrantTellingDrawn(*reward.CollectibleCardReward, paid.Cards);
    if (reward.IncomeBoostReward)
        paid.Boosts.push_back(boosts.GrantReward(*reward.IncomeBoostReward));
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

void GenericRewardFulfillment::TakeBackPaid(const PaidCards& drawn)
{
    cards.TakeBack(drawn);
}

void GenericRewardFulfillment::TakeBackPaid(const PaidBoost& added)
{
    boosts.TakeBack(added);
}

RewardFulfillmentModel::RewardFulfillmentModel(ICurrencyGenerationInfoProvider& city, IRewardReveal& reveals,
                                               Owned<ICollectibleCardFulfillment> cardFulfillment,
                                               ITimedBoostProvider& incomeBoosts)
    : cards(std::move(cardFulfillment)), currency(city, reveals), boosts(incomeBoosts),
      generic(currency, *cards, boosts)
{
}
}
