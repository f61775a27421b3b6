#pragma once

#include "economy/catalog/catalog_settings.h"
#include "economy/ids/workstation_visual_id.h"
#include "engine/canvas/sprite.h"
#include "events/cards/card_interfaces.h"
#include "events/cards/collectible_card_rarity.h"
#include "foundation/localization/localized_text.h"

#include <list>

namespace Fennowick
{

class ICatalogModel;

/// An athlete's country. Two are equal by their ids, and are ordered by their names in the player's language.
class CountryInfo
{
public:
    explicit CountryInfo(std::string countryId);

    const std::string& Id() const { return id; }
    const std::string& LocalizedName() const { return name.Value(); }
    const std::string& ToString() const { return LocalizedName(); }
    Sprite Icon() const;
    /// Its name no longer follows the language.
    void Dispose() { name.Dispose(); }

    bool operator==(const CountryInfo& other) const { return id == other.id; }
    bool operator<(const CountryInfo& other) const;

private:
    std::string id;
    StaticLocalizedText name;
};

using ICountryInfo = CountryInfo;

/// One card: an item of the catalog, and the athlete on it.
class CollectibleCardCatalogData
{
public:
    /// New in every session, and never stored. The card's lasting id is that of its catalog item.
    std::string Id;
    Fennowick::CatalogItemData CatalogItemData;
    CollectibleCardRarity Rarity;
    CountryInfo Country;
    WorkstationVisualId Sport;

    /// Throws unless the item's custom data names a rarity, a country and a sport.
    explicit CollectibleCardCatalogData(const Fennowick::CatalogItemData& item);
    CollectibleCardCatalogData(std::string catalogId, std::string name, CollectibleCardRarity rarity,
                               std::string country, WorkstationVisualId sport);

    /// The portrait.
    Sprite Icon() const;
    void Dispose() { Country.Dispose(); }
};

using CardList = std::vector<const CollectibleCardCatalogData*>;

/// Every card of the catalog as it was when the session began, in its order. An unsound card is logged and left out.
class CollectibleCardDatabase : public Disposable
{
public:
    static constexpr std::string_view CARD_PREFIX = "collectible_card_";

    /// The mascot's latest gift, which glows in the album until that is closed.
    const CollectibleCardCatalogData* LastCardEarned = nullptr;

    explicit CollectibleCardDatabase(const ICatalogModel& catalog);

    const CardList& AllCards() const { return allCards; }
    /// Empty for a rarity without cards.
    CardList GetCardsByRarity(CollectibleCardRarity rarity) const;
    /// By a card's own `Id`; null if there is none.
    const CollectibleCardCatalogData* TryGetCard(std::string_view id) const;
    const CollectibleCardCatalogData* FindByCatalogId(std::string_view catalogId) const;

private:
    void WhenDisposed() override;

    std::list<CollectibleCardCatalogData> cards;
    CardList allCards;
};

}
