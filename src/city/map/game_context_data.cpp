/*
 * Keeps a city's saved record in step with the venues that it is given, and renames the city on a
 * prestige. Nothing here removes a record: missing ones are appended and existing ones are changed
 * in place.
 */
#include "city/map/game_context_data.h"

#include <algorithm>

namespace Fennowick
{

GameContextData::GameContextData(MapId id, const std::vector<WorkstationId>& workstationIds) : Id(id)
{
    UpdateWorkstations(workstationIds);
}

void GameContextData::UpdateWorkstations(const std::vector<WorkstationId>& workstationIds)
{
    // An id that is listed twice is found the second time, so it still gets one record.
    for (const WorkstationId id : workstationIds)
        if (std::ranges::find(Attractions, id, &MapAttractionData::Id) == Attractions.end())
            Attractions.emplace_back(id);

    // The balance has no row for a level below the first, so a damaged one would keep the city from ever opening.
    Entrance.RoundTimeLevel = std::max(Entrance.RoundTimeLevel, 1);
    Entrance.QueueLevel = std::max(Entrance.QueueLevel, 1);
    for (MapAttractionData& venue : Attractions)
    {
        // A fresh record of the same venue supplies the floor: levels are raised to it, higher
        // ones stay.
        const MapAttractionData lowest(venue.Id);
        venue.IncomeLevel = std::max(venue.IncomeLevel, lowest.IncomeLevel);
        venue.CapacityLevel = std::max(venue.CapacityLevel, lowest.CapacityLevel);
        venue.QueueLevel = std::max(venue.QueueLevel, lowest.QueueLevel);
    }
}

void GameContextData::ApplyPrestige(MapId id)
{
    // The idle reward, the upgrade counts and the epic upgrades are not touched and carry over.
    Id = id;
    Entrance.ResetToDefault();
    for (MapAttractionData& attraction : Attractions)
        attraction.ResetToDefault();
}

void GameContextData::OverrideMapId(MapId id)
{
    Log::Exception(Error(fmt::format("Overriding current MapId. Current: {} New: {}", EnumName(Id), EnumName(id))));
    Id = id;
}

}
