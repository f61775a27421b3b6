#pragma once

#include "events/cards/card_draw_settings.h"

#include <string>

// What rewards need of the card album.
namespace Fennowick
{
class ICollectibleCardCatalogData;

/// Chooses cards; adding them to the album is the collection's part.
class ICollectibleCardFactory
{
public:
    virtual ~ICollectibleCardFactory() = default;

    /// Fails when the draw yields no card.
    virtual const ICollectibleCardCatalogData& CreateRandomCard(const ICardDrawSettings& settings) = 0;
};

/// The player's album.
class ICollectibleCardCollectionModel
{
public:
    virtual ~ICollectibleCardCollectionModel() = default;

    virtual void AddCard(const ICollectibleCardCatalogData& card, int amount) = 0;
    /// An unknown id is logged, adds nothing and gives null.
    virtual const ICollectibleCardCatalogData* AddCard(const std::string& id, int amount) = 0;
};
} // namespace Fennowick
