#pragma once

#include "city/map/city_services.h"
#include "economy/ids/map_id.h"
#include "economy/ids/workstation_id.h"

namespace Fennowick
{

class IGuestRate;
class IMapAttractionModel;
class MapEntranceModel;
struct GameContextData;
struct MapModifiers;

/// Builds the venues and the entrance of a city over their balance and their saved records.
class MapEntityModelFactory
{
public:
    explicit MapEntityModelFactory(const CityServices& services) : services(services) {}

    /// Throws for the entrance's id, and for a venue that the record lacks.
    Owned<IMapAttractionModel> Create(GameContextData& record, WorkstationId workstationId,
                                      const MapModifiers& modifiers) const;
    /// Every venue of the city's balance, in its order, for `owner` to keep.
    std::vector<IMapAttractionModel*> CreateAll(GameContextData& record, const MapModifiers& modifiers,
                                                Disposable& owner) const;
    Owned<MapEntranceModel> CreateEntrance(GameContextData& record, const IGuestRate& guestRate,
                                           const MapModifiers& modifiers) const;

private:
    CityServices services;
};

}
