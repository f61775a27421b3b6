#pragma once

#include "city/guests/guest_interactable.h"
#include "city/guests/guest_settings.h"
#include "foundation/number/number.h"
#include "foundation/providers/random_provider.h"

#include <vector>

namespace Fennowick
{

struct MapEntities;

/// Picks a guest's next venue at random among the open ones. The "most profitable" weights go to those that earn least.
class WeightedAttractionPicker
{
public:
    WeightedAttractionPicker(const MapEntities& entities, const GuestSettings& settings, IRandomProvider& random);

    /// Null when no venue but `except` is open.
    IGuestInteractable* TryGetAttraction(const IGuestInteractable* except);

private:
    struct WeightedEntity
    {
        IGuestInteractable* Interactable;
        Number Income;
        float Weight;
    };

    const MapEntities& entities;
    const GuestSettings& settings;
    IRandomProvider& random;
    std::vector<WeightedEntity> weightedEntities;
};

}
