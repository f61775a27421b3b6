/*
 * Builds the session's cards from the catalog items whose ids carry the card prefix, and answers
 * lookups over them. The database's constructor turns each item into a card, reading rarity,
 * country and sport from the item's custom data; a missing key raises an error that costs only
 * that card. The cards live in one list, and the other list and the lookups hand out pointers into
 * it. Names and pictures are fetched through the localized text and the picture databases when
 * asked for.
 */
#include "events/cards/card_database.h"

#include "economy/catalog/catalog_model.h"
#include "events/cards/card_looks.h"
#include "foundation/text/string_extensions.h"
#include "platform/random_token.h"

namespace Fennowick
{

namespace
{

template <class T>
T CustomValue(const CatalogItemData& item, const std::string& key)
{
    // An item without custom data and one that lacks the key end in the same error.
    const Value* value = item.CustomData ? item.CustomData->Find(key) : nullptr;
    if (!value)
        throw FormatError(fmt::format("It has no \"{}\".", key));
    return ReadValue<T>(*value);
}

}

// `id` is declared before `name`, so it is already filled when the key is built from it. Swapping
// the two members would read an unset string.
CountryInfo::CountryInfo(std::string countryId)
    : id(std::move(countryId)), name("Generic/country_name_" + StringExtensions::ToLower(id))
{
}

Sprite CountryInfo::Icon() const
{
    return CountryFlagDatabase::Instance()->Get(id);
}

bool CountryInfo::operator<(const CountryInfo& other) const
{
    return StringExtensions::ToLower(LocalizedName()) < StringExtensions::ToLower(other.LocalizedName());
}

CollectibleCardCatalogData::CollectibleCardCatalogData(const Fennowick::CatalogItemData& item)
    : CollectibleCardCatalogData(item.Id, item.Name, CustomValue<CollectibleCardRarity>(item, "rarity"),
                                 CustomValue<std::string>(item, "country"),
                                 CustomValue<WorkstationVisualId>(item, "sportId"))
{
    // The other constructor kept only the id and the name, so the whole item, custom data
    // included, is copied over them.
    CatalogItemData = item;
}

CollectibleCardCatalogData::CollectibleCardCatalogData(std::string catalogId, std::string name,
                                                       CollectibleCardRarity rarity, std::string country,
                                                       WorkstationVisualId sport)
    : Id(Platform::RandomToken()), CatalogItemData{std::move(catalogId), std::move(name), nullptr}, Rarity(rarity),
      Country(std::move(country)), Sport(sport)
{
}

Sprite CollectibleCardCatalogData::Icon() const
{
    // "collectible_card_teodor_vasko_mirell" looks for the portrait "teodor_vasko_mirell".
    const std::string athlete = StringExtensions::Replace(CatalogItemData.Id, CollectibleCardDatabase::CARD_PREFIX, "");
    return AthletePortraitDatabase::Instance()->Get(athlete);
}

CollectibleCardDatabase::CollectibleCardDatabase(const ICatalogModel& catalog)
{
    for (const CatalogItemData& item : catalog.GetByPrefix(CARD_PREFIX))
    {
        try
        {
            // A std::list never moves its elements, so these pointers survive later additions. If
            // the card's constructor throws, neither list gains an entry.
            allCards.push_back(&cards.emplace_back(item));
        }
        catch (const Error& failure)
        {
            Log::Error("The card {} is left out. {}", item.Id, failure.what());
        }
    }
}

CardList CollectibleCardDatabase::GetCardsByRarity(CollectibleCardRarity rarity) const
{
    CardList matching = allCards;
    std::erase_if(matching, [rarity](const auto* card) { return card->Rarity != rarity; });
    return matching;
}

const CollectibleCardCatalogData* CollectibleCardDatabase::TryGetCard(std::string_view id) const
{
    const auto found = std::ranges::find(cards, id, &CollectibleCardCatalogData::Id);
    return found == cards.end() ? nullptr : &*found;
}

const CollectibleCardCatalogData* CollectibleCardDatabase::FindByCatalogId(std::string_view catalogId) const
{
    const auto found =
        std::ranges::find_if(cards, [&](const auto& card) { return card.CatalogItemData.Id == catalogId; });
    return found == cards.end() ? nullptr : &*found;
}

void CollectibleCardDatabase::WhenDisposed()
{
    // This ends the names' tie to the language; the cards themselves stay in the list, so pointers
    // to them remain valid.
    for (CollectibleCardCatalogData& card : cards)
        card.Dispose();
}

}
