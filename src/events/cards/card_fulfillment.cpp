#include "events/cards/card_fulfillment.h"

#include "events/cards/card_collection_model.h"
#include "events/cards/card_factory.h"
#include "events/cards/card_reveal.h"
#include "ui/reveals/earn_item_feedback.h"

#include <algorithm>

namespace Fennowick
{
void CollectibleCardFulfillment::GrantReward(const ICardDrawSettings& draw)
{
    std::vector<PaidCards> drawn;
    GrantTellingDrawn(draw, drawn);
}

void CollectibleCardFulfillment::GrantTellingDrawn(const ICardDrawSettings& draw, std::vector<PaidCards>& drawn)
{
    for (int count = 0; count < draw.AmountToReward; ++count)
    {
        const ICollectibleCardCatalogData& card = factory.CreateRandomCard(draw);
        const std::string& id = card.CatalogItemData.Id;
        auto noted = std::ranges::find(drawn, id, &PaidCards::CardId);
        if (noted == drawn.end())
        {
            const CollectibleCardInventoryItemModel* item = Find(id);
            noted = drawn.insert(drawn.end(), {id, 0, item ? item->Count() : 0});
        }
        // Noted first, as the copy's reveal may fail once it is in the album; one noted that never got there is not
        // taken back, as no more is taken back than the album holds beyond what it held before.
        ++noted->Copies;
        GrantReward(card, 1);
    }
}

void CollectibleCardFulfillment::GrantReward(const ProductReward& product)
{
    if (const CollectibleCardInventoryItemModel* item = collection.GetCardItem(product.Id))
        GrantReward(item->Data, product.Amount);
}

void CollectibleCardFulfillment::TakeBack(const PaidCards& drawn)
{
    const CollectibleCardInventoryItemModel* item = Find(drawn.CardId);
    if (!item)
    {
        Log::Warning("The album holds no card {} to take back.", drawn.CardId);
        return;
    }
    // Copies are never spent, and a card's copies are all alike: whatever the album holds beyond what it held before
    // the draw came with the draw or since, and the draw's are taken out of that.
    const int copies = std::clamp(item->Count() - drawn.Before, 0, drawn.Copies);
    if (copies > 0)
        collection.RemoveCard(item->Data, copies);
}

const CollectibleCardInventoryItemModel* CollectibleCardFulfillment::Find(const std::string& catalogId) const
{
    const std::vector<CollectibleCardInventoryItemModel>& cards = collection.AllCards();
    const auto found = std::ranges::find_if(cards, [&](const CollectibleCardInventoryItemModel& item) {
        return item.Data.CatalogItemData.Id == catalogId;
    });
    return found == cards.end() ? nullptr : &*found;
}

void CollectibleCardFulfillment::GrantReward(const ICollectibleCardCatalogData& card, int amount, bool showFeedback)
{
    collection.AddCard(card, amount);
    if (showFeedback)
        reveals.Show(std::make_shared<EarnedItemCollectibleCard>(card, collection));
}
} // namespace Fennowick
