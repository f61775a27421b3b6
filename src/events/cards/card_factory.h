#pragma once

#include "economy/rewards/card_draw_settings.h"
#include "events/cards/card_interfaces.h"
#include "events/cards/collectible_card_rarity.h"
#include "foundation/providers/random_provider.h"

#include <array>

namespace Fennowick
{

/// Chooses cards; adding them to the album is the collection's part. Each rarity has a roll of its own, the least
/// likely first, and the first that succeeds decides. When none does, the likeliest rarity is taken. A draw throws when
/// every chance is 0 or the rarity has no cards.
class CollectibleCardFactory
{
public:
    static constexpr const char* TUTORIAL_CARD_ID = "collectible_card_teodor_vasko_mirell";

    CollectibleCardFactory(const CollectibleCardDatabase& database, IRandomProvider& random)
        : database(database), random(random)
    {
    }
    /// The default chances are read here, once.
    CollectibleCardFactory(const CollectibleCardDatabase& database, const ICardDrawSettings& defaultDrawSettings,
                           IRandomProvider& random);

    /// With the default chances.
    const CollectibleCardCatalogData& CreateRandomCard() const;
    const CollectibleCardCatalogData& CreateRandomCard(const ICardDrawSettings& settings) const;
    const CollectibleCardCatalogData& CreateTutorialCard() const;

private:
    struct RarityProbabilites
    {
        CollectibleCardRarity Rarity;
        float Probability;
    };
    using DrawTable = std::array<RarityProbabilites, 4>;

    static DrawTable TableOf(const ICardDrawSettings& settings);
    const CollectibleCardCatalogData& Draw(const DrawTable& table) const;

    const CollectibleCardDatabase& database;
    IRandomProvider& random;
    std::optional<DrawTable> defaultTable;
};

}
