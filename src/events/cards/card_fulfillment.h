/*
 * Links the card factory, the album and the reveals: a card is drawn or looked up, added to the
 * album, and then queued for its reveal. A draw can also be noted card by card, so that its copies
 * can later be taken out again.
 */
#pragma once

#include "economy/rewards/reward_fulfillment.h"
#include "events/cards/card_interfaces.h"

namespace Fennowick
{
class IEarnItemFeedback;
struct CollectibleCardInventoryItemModel;

/// Puts the cards of a reward into the album, and reveals each.
class CollectibleCardFulfillment final : public ICollectibleCardFulfillment
{
public:
    CollectibleCardFulfillment(ICollectibleCardFactory& factory, IEarnItemFeedback& reveals,
                               ICollectibleCardCollectionModel& collection)
        : factory(factory), reveals(reveals), collection(collection)
    {
    }

    /// Draws with a factory of its own.
    CollectibleCardFulfillment(Owned<ICollectibleCardFactory> factory, IEarnItemFeedback& reveals,
                               ICollectibleCardCollectionModel& collection)
        : ownFactory(std::move(factory)), factory(*ownFactory), reveals(reveals), collection(collection)
    {
    }

    void GrantReward(const ICardDrawSettings& draw) override;
    // A card drawn twice shares one entry, whose earlier count is the one from before its first
    // copy.
    void GrantTellingDrawn(const ICardDrawSettings& draw, std::vector<PaidCards>& drawn) override;
    void GrantReward(const ProductReward& product) override;
    // With 2 copies before, 3 drawn and 4 held now, it takes back 2.
    void TakeBack(const PaidCards& drawn) override;
    void GrantReward(const ICollectibleCardCatalogData& card, int amount, bool showFeedback = true);

private:
    /// By its catalog id, quietly.
    const CollectibleCardInventoryItemModel* Find(const std::string& catalogId) const;

    // Must stay declared before `factory`, which one constructor binds to what this owns.
    Owned<ICollectibleCardFactory> ownFactory;
    ICollectibleCardFactory& factory;
    IEarnItemFeedback& reveals;
    ICollectibleCardCollectionModel& collection;
};
} // namespace Fennowick
