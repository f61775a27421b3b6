#include "events/cards/card_fulfillment.h"

#include "events/cards/card_collection_model.h"
#include "events/cards/card_factory.h"
#include "events/cards/card_reveal.h"
#include "ui/reveals/earn_item_feedback.h"

namespace Fennowick
{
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
        reveals.Show(std::make_shared<EarnedItemCollectibleCard>(card, collection));
}
} // namespace Fennowick
