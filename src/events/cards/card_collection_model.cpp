#include "events/cards/card_collection_model.h"

#include "economy/boosts/timed_boost_provider.h"
#include "economy/catalog/inventory_model.h"
#include "foundation/collections/enumerable_extensions.h"
#include "foundation/text/string_extensions.h"
#include "services/analytics/analytics_manager_interface.h"

namespace Fennowick
{

namespace
{

using Card = CollectibleCardCatalogData;
using Item = CollectibleCardInventoryItemModel;

/// In order of first appearance.
template <class T>
std::vector<T> Occurring(const CardList& cards, T Card::*trait)
{
    std::vector<T> values;
    for (const Card* card : EnumerableExtensions::DistinctBy(cards, trait))
        values.push_back(card->*trait);
    return values;
}

CardList ByCountry(CardList cards)
{
    std::ranges::stable_sort(cards, std::less(), &Card::Country);
    return cards;
}

CardList BySportName(CardList cards)
{
    std::ranges::stable_sort(cards, {},
                             [](const Card* card) { return StringExtensions::ToLower(EnumName(card->Sport)); });
    return cards;
}

float SumOfOwned(const std::vector<Item>& items, const CollectibleCardBoostSettings& boosts,
                 float CollectibleCardBoostValues::*value)
{
    float sum = 0;
    for (const Item& item : items)
        if (item.HasItem())
            sum += boosts.ValuesOf(item.Data.Rarity).*value * (item.IsFoil() ? boosts.FoilMultiplier : 1);
    return sum;
}

}

bool CollectibleCardInventoryItemModel::HasItem() const
{
    return Inventory.HasItem(Data.CatalogItemData.Id);
}

int CollectibleCardInventoryItemModel::Count() const
{
    return Inventory.GetItemCount(Data.CatalogItemData.Id);
}

CollectibleCardCollectionModel::CollectibleCardCollectionModel(CollectibleCardCollectionData& data,
                                                               IInventoryModel& inventory,
                                                               CollectibleCardDatabase& database,
                                                               const ICollectibleCardSettings& settings,
                                                               IAnalyticsManager& analytics,
                                                               const ICollectibleCardBoostSettings& boostSettings)
    : RarityFilter(Occurring(database.AllCards(), &Card::Rarity)),
      WorkstationFilter(Occurring(BySportName(database.AllCards()), &Card::Sport)),
      CountryFilter(Occurring(ByCountry(database.AllCards()), &Card::Country)), data(data), inventory(inventory),
      database(database), settings(settings), analytics(analytics), boostSettings(boostSettings)
{
}

void CollectibleCardCollectionModel::Initialize()
{
    for (const Card* card : ByCountry(database.AllCards()))
    {
        if (Find(card->CatalogItemData.Id))
            Log::Error("Failed to add duplicate card {}", card->CatalogItemData.Id);
        else
            items.push_back({inventory, *card, settings, boostSettings});
    }
    for (const Item& item : items)
        shown.push_back(&item);
}

const Item* CollectibleCardCollectionModel::Find(const std::string& catalogId) const
{
    const auto found =
        std::ranges::find_if(items, [&](const Item& item) { return item.Data.CatalogItemData.Id == catalogId; });
    return found == items.end() ? nullptr : &*found;
}

const Item* CollectibleCardCollectionModel::GetCardItem(const std::string& id) const
{
    const Item* item = Find(id);
    if (!item)
        Log::Error("Card not found: {}", id);
    return item;
}

float CollectibleCardCollectionModel::GetTotalStickerBoostEarnings() const
{
    return SumOfOwned(items, *boostSettings.Value(), &CollectibleCardBoostValues::VisualValue);
}

void CollectibleCardCollectionModel::AddCard(const Card& card, int amount)
{
    inventory.AddItem(card.CatalogItemData, amount);
    ReportCompletion(card.Rarity);
    ReportMilestones();
    OnCardEarned.Raise();
}

const Card* CollectibleCardCollectionModel::AddCard(const std::string& id, int amount)
{
    const Card* card = database.TryGetCard(id);
    if (card)
        AddCard(*card, amount);
    else
        Log::Error("Attempted to add unknown card: {}", id);
    return card;
}

void CollectibleCardCollectionModel::RemoveCard(const Card& card, int amount)
{
    inventory.RemoveItem(card.CatalogItemData, amount);
    OnCardRemoved.Raise();
}

void CollectibleCardCollectionModel::ReportCompletion(CollectibleCardRarity rarity)
{
    const auto isOwned = [this](const Card* card) { return inventory.HasItem(card->CatalogItemData.Id); };
    if (data.CompletedRarities.contains(rarity) || !std::ranges::all_of(database.GetCardsByRarity(rarity), isOwned))
        return;
    switch (rarity)
    {
    case CollectibleCardRarity::Common: analytics.AllCommonStickersCollected(); break;
    case CollectibleCardRarity::Rare: analytics.AllRareStickersCollected(); break;
    case CollectibleCardRarity::Epic: analytics.AllEpicStickersCollected(); break;
    case CollectibleCardRarity::Legendary: analytics.AllLegendaryStickersCollected(); break;
    }
    data.CompletedRarities.insert(rarity);
    if (std::ranges::all_of(items, &Item::HasItem))
        analytics.StickerAlbumCompleted();
}

void CollectibleCardCollectionModel::ReportMilestones()
{
    int64_t copies = 0;
    for (const Item& item : items)
        copies += item.Count();
    for (const int milestone : CollectibleCardSettings::MilestoneAnalytics)
        if (copies >= milestone && data.TriggeredMilestones.insert(milestone).second)
            analytics.StickerAlbumMilestone(milestone);

    const auto foils = std::ranges::count_if(items, &Item::IsFoil);
    for (const int milestone : CollectibleCardSettings::FoilMilestoneAnalytics)
        if (foils >= milestone && data.TriggeredFoilMilestones.insert(milestone).second)
            analytics.StickerAlbumFoilMilestone(milestone);
}

void CollectibleCardCollectionModel::ResetFilters()
{
    RarityFilter.Reset();
    WorkstationFilter.Reset();
    CountryFilter.Reset();
    ApplyFilters();
}

void CollectibleCardCollectionModel::ApplyFilters()
{
    shown.clear();
    for (const Item& item : items)
        if (RarityFilter.Matches(item.Data.Rarity) && WorkstationFilter.Matches(item.Data.Sport) &&
            CountryFilter.Matches(item.Data.Country))
            shown.push_back(&item);
    OnFilterUpdate.Raise();
}

CollectibleCardBoostManager::CollectibleCardBoostManager(const ICollectibleCardBoostSettings& settings,
                                                         ITimedBoostProvider& incomeBoost,
                                                         CollectibleCardCollectionModel& album)
    : settings(settings), incomeBoost(incomeBoost), album(album)
{
    subscriptions += album.OnCardEarned.Subscribe([this] { Evaluate(); });
    subscriptions += album.OnCardRemoved.Subscribe([this] { Evaluate(); });
}

void CollectibleCardBoostManager::Evaluate()
{
    const float sum = SumOfOwned(album.AllCards(), *settings.Value(), &CollectibleCardBoostValues::RealValue);
    incomeBoost.ActivateGlobalPermanentBoost(BOOST_ID, 1 + sum);
}

}
