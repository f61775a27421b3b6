#include "economy/rewards/reward_fulfillment.h"

#include "economy/boosts/timed_boost_provider.h"
#include "economy/production/currency_generation_info.h"
#include "events/cards/card_collection_model.h"
#include "events/cards/card_factory.h"
#include "ui/reveals/earn_item_feedback.h"

namespace Fennowick
{
void CurrencyFulfillment::GrantReward(const CurrencyReward& reward)
{
    const AbsoluteCurrency amount = reward.GetValue(city.CurrencyGenerationInfo());
    amount.Earn(CurrencyEarnSource::Shop);
    reveals.Show(CurrencyInfo::FromAbsoluteCurrency(amount));
}

void CollectibleCardFulfillment::GrantReward(const ICardDrawSettings& draw)
{
    for (int drawn = 0; drawn < draw.AmountToReward; ++drawn)
        GrantReward(factory.CreateRandomCard(draw), 1);
}

void CollectibleCardFulfillment::GrantReward(const ProductReward& product)
{
    if (const CollectibleCardInventoryItemModel* item = collection.GetCardItem(product.Id))
        GrantReward(item->Data, product.Amount);
}

void CollectibleCardFulfillment::GrantReward(const ICollectibleCardCatalogData& card, int amount, bool showFeedback)
{
    collection.AddCard(card, amount);
    if (showFeedback)
        reveals.Show(card, collection);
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

RewardFulfillmentModel::RewardFulfillmentModel(ICurrencyGenerationInfoProvider& city, IEarnItemFeedback& reveals,
                                               Owned<ICollectibleCardFactory> factory,
                                               ICollectibleCardCollectionModel& collection,
                                               ITimedBoostProvider& incomeBoosts)
    : cardFactory(std::move(factory)), currency(city, reveals), cards(*cardFactory, reveals, collection),
      boosts(incomeBoosts), generic(currency, cards, boosts)
{
}
}
