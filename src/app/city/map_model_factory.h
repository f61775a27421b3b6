#pragma once

#include "city/map/city_services.h"
#include "economy/ids/map_id.h"

namespace Fennowick
{

class MapModel;
struct GameContextData;

/// Models of cities without their scenes, for those who read the venues or the production of a city that may not be
/// open. A model is kept until its city has been played again or the session ends; hold a `Handle` to one across
/// frames.
namespace MapModelFactory
{

/// Null for a city that the player has not reached, or that the balance no longer has.
MapModel* GetViewlessModel(MapId id);
MapModel& GetViewlessModel(GameContextData& record);

/// For a city that has just closed: the model would still show its figures from before the visit.
void DropViewlessModel(MapId id);
/// Must run before the session's records go.
void ClearCache();

/// What the running session offers to the models of a city.
CityServices SessionServices();

}

} // namespace Fennowick
