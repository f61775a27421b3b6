#pragma once

#include "city/guests/map_exit_model.h"
#include "foundation/collections/range.h"

#include <memory>
#include <vector>

namespace Fennowick
{

class IMapAttractionModel;
class IMapEntranceModel;
class TimedGeneratorModel;

/// The places of one city. All of them last as long as its `MapModel`.
struct MapEntities
{
    /// Every venue, locked and unbuilt ones included, in the order of the balance.
    std::vector<IMapAttractionModel*> Attractions;
    std::vector<TimedGeneratorModel*> TimedGenerators;
    IMapEntranceModel* Entrance = nullptr;
    std::vector<Vector3> GuestSpawnPositions;
    Range<Vector3> ExtraGuestsSpawnRange;
    std::vector<std::unique_ptr<MapExitModel>> MapExits;
};

}
