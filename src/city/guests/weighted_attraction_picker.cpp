/*
 * Collects the open venues, sorts them by income, gives the first few a different weight and draws
 * one by weight. The list is a member, so its buffer serves one pick after another.
 */
#include "city/guests/weighted_attraction_picker.h"

#include "city/map/map_entities.h"
#include "city/venues/attraction.h"
#include "foundation/util/random_utils.h"

#include <algorithm>
#include <iterator>

namespace Fennowick
{

WeightedAttractionPicker::WeightedAttractionPicker(const MapEntities& entities, const GuestSettings& settings,
                                                   IRandomProvider& random)
    : entities(entities), settings(settings), random(random)
{
    weightedEntities.reserve(entities.Attractions.size());
}

IGuestInteractable* WeightedAttractionPicker::TryGetAttraction(const IGuestInteractable* except)
{
    weightedEntities.clear();
    for (IMapAttractionModel* venue : entities.Attractions)
    {
        IGuestInteractable& destination = venue->GuestInteractionManager();
        if (&destination != except && destination.IsAvailableToEnter())
            weightedEntities.push_back({&destination, venue->CurrentIncome(), settings.DefaultWeight});
    }
    if (weightedEntities.empty())
        return nullptr;

    // By income, equals in their order: an insertion sort, since a stable sort asks for a buffer of its own each time
    // and there are only a few venues.
    for (auto later = weightedEntities.begin(); later != weightedEntities.end(); ++later)
    {
        // A copy, because the shifting below overwrites this slot.
        const WeightedEntity entity = *later;
        auto place = later;
        for (; place != weightedEntities.begin() && entity.Income < std::prev(place)->Income; --place)
            *place = *std::prev(place);
        *place = entity;
    }
    // With a MostProfitableCount of 2 and incomes 50, 10 and 30, the venues earning 10 and 30 get
    // the special weight and 50 keeps the default. A count larger than the list stops at its end.
    for (int i = 0; i < settings.MostProfitableCount && i < std::ssize(weightedEntities); ++i)
        weightedEntities[i].Weight = settings.MostProfitableWeight;

    const auto weightOf = [](const WeightedEntity& entity) { return entity.Weight; };
    // The early return above guarantees at least one entry to draw from.
    return RandomUtils::WeightedRandom(weightedEntities, weightOf, random).Interactable;
}

}
