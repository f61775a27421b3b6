/*
 * Wires the reward model together from session-wide parts. The new model owns the card fulfilment,
 * which in turn owns the card factory.
 */
#include "app/session/reward_fulfillment_factory.h"

#include "app/session/session_wrappers.h"
#include "events/cards/card_factory.h"
#include "events/cards/card_fulfillment.h"
#include "events/cards/collectible_card_manager.h"
#include "ui/reveals/earn_item_feedback.h"

namespace Fennowick
{

Owned<IRewardFulfillmentModel> RewardFulfillmentModelFactory::Create(const CollectibleCardManager& album,
                                                                     IEarnItemFeedback& reveals,
                                                                     ITimedBoostProvider& incomeBoosts)
{
    // The album must already have its database and its model, since both are dereferenced here.
    // Cards and other rewards share the same reveals.
    auto cardFactory = MakeOwned<CollectibleCardFactory>(*album.CardDatabase, RandomProvider::Instance());
    auto cards = MakeOwned<CollectibleCardFulfillment>(std::move(cardFactory), reveals, *album.Model);
    return MakeOwned<RewardFulfillmentModel>(CurrencyGenerationInfoProvider::Instance(), reveals, std::move(cards),
                                             incomeBoosts);
}

}
