/*
 * Pays the player when a found mascot is tapped. Interact raises OnInteract and then, unless a
 * listener has cleared CollectRewardOnInteract, calls CollectReward, which pays money and a card
 * and announces both. What it pays with is reached through the factory that made the mascot, held
 * by reference.
 */
#include "events/mascot/tobbin_model.h"

#include "city/map/map.h"
#include "economy/wallets/wallet.h"
#include "events/cards/card_collection_model.h"

namespace Fennowick
{

namespace
{
constexpr int CARD_AMOUNT = 1;
}

std::shared_ptr<TobbinModel> TobbinModelFactory::Create(std::shared_ptr<TobbinData> data) const
{
    return std::make_shared<TobbinModel>(std::move(data), *this);
}

const CollectibleCardCatalogData* TobbinModel::LastCardEarned() const
{
    return services.CardDatabase.LastCardEarned;
}

void TobbinModel::Interact()
{
    if (rewardCollected)
        return;
    // A listener may drop the last other owner, and the flag below is still read after the event.
    const std::shared_ptr<TobbinModel> keptAlive = shared_from_this();
    OnInteract.Raise();
    if (CollectRewardOnInteract)
        CollectReward(false);
}

void TobbinModel::CollectReward(bool tutorialReward)
{
    const IMapModel* city = services.City.Current();
    if (!city)
        throw InvalidOperationError("The mascot cannot pay while no city is open.");
    // Before the card, which raises the production.
    const Currency seconds{services.RewardSettings->AmountToReward, CurrencyType::Soft, city->MapId()};
    const AbsoluteCurrency money = seconds.AsAbsolute(city->CurrencyGenerationInfo());

    const CollectibleCardFactory& cards = services.CardFactory;
    const CollectibleCardCatalogData& card = tutorialReward ? cards.CreateTutorialCard() : cards.CreateRandomCard();
    services.Collection.AddCard(card, CARD_AMOUNT);
    money.Earn(CurrencyEarnSource::FindTobbin);
    services.CardDatabase.LastCardEarned = &card;

    // The new card is already added, so with AmountToFoil at 5 the sixth copy and each later one
    // also earn hard currency.
    for (const CollectibleCardInventoryItemModel& item : services.Collection.AllCards())
        if (&item.Data == &card && item.Count() > item.Settings->AmountToFoil)
            services.Wallet.Earn(item.Settings->HCReward, CurrencyEarnSource::FoilCard);

    // Set before the event, so a listener that calls Interact cannot cause a second payment.
    rewardCollected = true;
    OnRewardCollected.Raise(card, services.Collection, money);
}

}
