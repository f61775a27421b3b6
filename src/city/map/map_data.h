#pragma once

#include "city/generators/timed_generator_id.h"
#include "economy/balance/balance_data.h"
#include "economy/boosts/timed_boost_provider.h"
#include "foundation/collections/range.h"

#include <vector>

namespace Fennowick
{

class IEpicUpgradeModifiers;

/// Everything that changes what the buildings of one city earn and how fast they work. It owns none of it.
struct MapModifiers
{
    MapModifiers(IEpicUpgradeModifiers& epicUpgradeModifiers, ITimedBoostManager& boosts)
        : EpicUpgradeModifiers(epicUpgradeModifiers), IncomeBoost(boosts.IncomeBoost()),
          GuestRateBoost(boosts.GuestRateBoost()), RoundTimeBoost(boosts.RoundTimeBoost())
    {
    }

    IEpicUpgradeModifiers& EpicUpgradeModifiers;
    IWorkstationTimedBoostProvider& IncomeBoost;
    ITimedBoostProvider& GuestRateBoost;
    IWorkstationTimedBoostProvider& RoundTimeBoost;
};

/// What a `MapModel` is built from. A city without a scene leaves the last three empty.
struct MapData
{
    Fennowick::MapId MapId;
    MapModifiers Modifiers;
    MapGuestSettingsData MapGuestSettings;
    /// The box around the walkable ground.
    Range<Vector3> GroundBounds{};
    /// The ids of the timed generators in the scene.
    std::vector<TimedGeneratorId> TimedGenerators{};
    /// Where the bus lets its guests off.
    Range<Vector3> ExtraGuestsSpawnRange{};
};

}
