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
    for (const WorkstationId id : workstationIds)
        if (std::ranges::find(Attractions, id, &MapAttractionData::Id) == Attractions.end())
            Attractions.emplace_back(id);
}

void GameContextData::ApplyPrestige(MapId id)
{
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
