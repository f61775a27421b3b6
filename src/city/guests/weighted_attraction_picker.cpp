#include "city/guests/weighted_attraction_picker.h"

#include "city/map/map_entities.h"
#include "city/venues/attraction.h"
#include "foundation/util/random_utils.h"

#include <algorithm>

namespace Fennowick
{

WeightedAttractionPicker::WeightedAttractionPicker(const MapEntities& entities, const GuestSettings& settings,
                                                   IRandomProvider& random)
    : entities(entities), settings(settings), random(random)
{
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

    std::ranges::stable_sort(weightedEntities, [](const auto& a, const auto& b) { return a.Income < b.Income; });
    for (int i = 0; i < settings.MostProfitableCount && i < std::ssize(weightedEntities); ++i)
        weightedEntities[i].Weight = settings.MostProfitableWeight;

    const auto weightOf = [](const WeightedEntity& entity) { return entity.Weight; };
    return RandomUtils::WeightedRandom(weightedEntities, weightOf, random).Interactable;
}

}
