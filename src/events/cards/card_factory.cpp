/*
 * Picks a card in two steps: a rarity by chance, then a random card of that rarity from the
 * database. Chances are first turned into a table sorted from least to most likely, which the draw
 * relies on both for its order of rolls and for its fallback. The returned references lead to the
 * database's own cards, so the database must outlive their use.
 */
#include "events/cards/card_factory.h"

#include "events/cards/card_database.h"
#include "foundation/collections/list_extensions.h"
#include "foundation/util/random_utils.h"

namespace Fennowick
{

CollectibleCardFactory::CollectibleCardFactory(const CollectibleCardDatabase& database,
                                               const ICardDrawSettings& defaultDrawSettings, IRandomProvider& random)
    : database(database), random(random), defaultTable(TableOf(defaultDrawSettings))
{
}

const CollectibleCardCatalogData& CollectibleCardFactory::CreateRandomCard() const
{
    // Only the constructor that takes draw settings fills the table.
    if (!defaultTable)
        throw InvalidOperationError("This card factory has no default chances.");
    return Draw(*defaultTable);
}

const CollectibleCardCatalogData& CollectibleCardFactory::CreateRandomCard(const ICardDrawSettings& settings) const
{
    return Draw(TableOf(settings));
}

const CollectibleCardCatalogData& CollectibleCardFactory::CreateTutorialCard() const
{
    if (const CollectibleCardCatalogData* card = database.FindByCatalogId(TUTORIAL_CARD_ID))
        return *card;
    throw KeyNotFoundError("The catalog lacks the tutorial's card.");
}

CollectibleCardFactory::DrawTable CollectibleCardFactory::TableOf(const ICardDrawSettings& settings)
{
    DrawTable table{{{CollectibleCardRarity::Legendary, settings.LegendaryCardDropChance},
                     {CollectibleCardRarity::Epic, settings.EpicCardDropChance},
                     {CollectibleCardRarity::Rare, settings.RareCardDropChance},
                     {CollectibleCardRarity::Common, settings.CommonCardDropChance}}};
    // The sort is stable, so equal chances keep the order written above, the higher rarity first.
    std::ranges::stable_sort(table, {}, &RarityProbabilites::Probability);
    return table;
}

const CollectibleCardCatalogData& CollectibleCardFactory::Draw(const DrawTable& table) const
{
    // A chance counts only once the rolls before it have missed. With legendary 0.1 and epic 0.2,
    // epic comes up in 0.9 * 0.2 = 18% of draws.
    for (const auto& [rarity, probability] : table)
        if (RandomUtils::Chance(probability, random))
            return *IListExtensions::Random(database.GetCardsByRarity(rarity), random);

    // Every roll can miss when no chance is 1, but the player was promised a card.
    const auto& [likeliest, chance] = table.back();
    // The last entry has the largest chance, so if it is not above 0, none is.
    if (chance > 0)
        return *IListExtensions::Random(database.GetCardsByRarity(likeliest), random);
    throw InvalidOperationError("No rarity was drawn, because every chance is 0.");
}

}
