#pragma once

#include "events/cards/card_database.h"
#include "events/cards/card_filter_model.h"
#include "events/cards/card_settings.h"
#include "events/cards/collectible_card_collection_data.h"

namespace Fennowick
{

class IAnalyticsManager;
class IInventoryModel;
class ITimedBoostProvider;

/// One place in the album. Its count is always the inventory's.
struct CollectibleCardInventoryItemModel
{
    const IInventoryModel& Inventory;
    const CollectibleCardCatalogData& Data;
    const ICollectibleCardSettings& Settings;
    const ICollectibleCardBoostSettings& StickerBoostSettings;

    bool HasItem() const;
    int Count() const;
    bool IsFoil() const { return Count() >= Settings->AmountToFoil; }
};

/// The player's album: every card in the order of the countries, the filters over them, and the way to add copies.
class CollectibleCardCollectionModel : public Disposable
{
public:
    /// The player asks for the album's window.
    Event<> OnInteract;
    Event<> OnFilterUpdate;
    Event<> OnCardEarned;
    /// Copies were taken out of the album.
    Event<> OnCardRemoved;

    /// Each offers what occurs among the cards.
    CollectibleCardFilterModel<CollectibleCardRarity> RarityFilter;
    CollectibleCardFilterModel<WorkstationVisualId> WorkstationFilter;
    CollectibleCardFilterModel<CountryInfo> CountryFilter;

    CollectibleCardCollectionModel(CollectibleCardCollectionData& data, IInventoryModel& inventory,
                                   CollectibleCardDatabase& database, const ICollectibleCardSettings& settings,
                                   IAnalyticsManager& analytics, const ICollectibleCardBoostSettings& boostSettings);

    /// Lays the album out. A later change of language does not reorder it.
    void Initialize();

    const std::vector<CollectibleCardInventoryItemModel>& AllCards() const { return items; }
    /// Those that passed the filters when these were last applied.
    const std::vector<const CollectibleCardInventoryItemModel*>& Cards() const { return shown; }
    /// By catalog id. An unknown one is logged and gives null.
    const CollectibleCardInventoryItemModel* GetCardItem(const std::string& id) const;
    /// The boost that the album shows, which is not the real one.
    float GetTotalStickerBoostEarnings() const;

    const CollectibleCardCatalogData* LastCardEarned() const { return database.LastCardEarned; }
    void ClearLastCardEarned() { database.LastCardEarned = nullptr; }

    void Interact() { OnInteract.Raise(); }
    void AddCard(const CollectibleCardCatalogData& card, int amount);
    /// By the card's own `Id`. An unknown one is logged, adds nothing and gives null.
    const CollectibleCardCatalogData* AddCard(const std::string& id, int amount);
    /// Takes copies out, as many as the album holds at most. The milestones that were reported stay reported.
    void RemoveCard(const CollectibleCardCatalogData& card, int amount);

    void ResetFilters();
    void ApplyFilters();

private:
    const CollectibleCardInventoryItemModel* Find(const std::string& catalogId) const;
    void ReportCompletion(CollectibleCardRarity rarity);
    void ReportMilestones();

    CollectibleCardCollectionData& data;
    IInventoryModel& inventory;
    CollectibleCardDatabase& database;
    const ICollectibleCardSettings& settings;
    IAnalyticsManager& analytics;
    const ICollectibleCardBoostSettings& boostSettings;
    std::vector<CollectibleCardInventoryItemModel> items;
    std::vector<const CollectibleCardInventoryItemModel*> shown;
};

/// Turns the owned cards into one permanent income boost for every city.
class CollectibleCardBoostManager : public Disposable
{
public:
    static constexpr const char* BOOST_ID = "COLLECTIBLE_CARD_BOOST_MULTIPLIER";

    CollectibleCardBoostManager(const ICollectibleCardBoostSettings& settings, ITimedBoostProvider& incomeBoost,
                                CollectibleCardCollectionModel& album);

    /// After the album's own.
    void Initialize() { Evaluate(); }

private:
    void Evaluate();

    const ICollectibleCardBoostSettings& settings;
    ITimedBoostProvider& incomeBoost;
    const CollectibleCardCollectionModel& album;
};

}
