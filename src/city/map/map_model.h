#pragma once

#include "city/map/map.h"
#include "city/map/map_data.h"
#include "city/map/map_entities.h"

namespace Fennowick
{

class AgentUpdater;
class GuestGeneratorModel;
class ILocalTimedBoostHandler;
class MapAttractionModel;
class MapEntranceModel;
class MapGuestReactionModel;
class MapScoreModel;
struct CityServices;
struct GameContextData;

/// One city at work: its entrance, its stands, its guests and what it all earns, around venues that it is given.
/// It stays empty of guests until the scene has added its spawn points, exits and waypoints and someone starts the
/// generator, so the same class also answers for cities that are not open.
class MapModel final : public IMapModel
{
public:
    /// `cityRunner` runs the guests and the stands.
    MapModel(GameContextData& record, const std::vector<IMapAttractionModel*>& attractions, const MapData& mapData,
             ICoroutineRunner& cityRunner, const CityServices& services);

    const Fennowick::MapEntities& MapEntities() const override { return entities; }
    Fennowick::MapId MapId() const override { return mapId; }
    const MapModifiers& Modifiers() const override { return modifiers; }
    IMapEntranceModel& Entrance() const override { return *entities.Entrance; }
    const std::vector<IMapAttractionModel*>& Attractions() const override { return entities.Attractions; }
    ICurrencyGenerationInfo& CurrencyGenerationInfo() const override { return *currencyGenerationInfo; }

    /// The venues that are not locked to a later city.
    const std::vector<MapAttractionModel*>& AvailableAttractions() const { return availableAttractions; }
    const std::vector<TimedGeneratorModel*>& TimedGenerators() const { return entities.TimedGenerators; }
    GuestGeneratorModel& GuestGenerator() const { return *guestGenerator; }
    MapGuestReactionModel& GuestReactionModel() const { return *guestReactionModel; }
    Fennowick::AgentUpdater& AgentUpdater() const { return *agentUpdater; }
    MapScoreModel& ScoreModel() const { return *scoreModel; }

    void AddGuestSpawnPosition(Vector3 position) { entities.GuestSpawnPositions.push_back(position); }
    MapExitModel& CreateMapExit(Vector3 position);

private:
    void WhenDisposed() override;

    Fennowick::MapId mapId;
    MapModifiers modifiers;
    Fennowick::MapEntities entities;
    std::vector<MapAttractionModel*> availableAttractions;

    Owned<MapScoreModel> scoreModel;
    Owned<Fennowick::AgentUpdater> agentUpdater;
    Owned<ILocalTimedBoostHandler> guestMovespeedBoost;
    Owned<GuestGeneratorModel> guestGenerator;
    Owned<MapGuestReactionModel> guestReactionModel;
    Owned<MapEntranceModel> entrance;
    Owned<ICurrencyGenerationInfo> currencyGenerationInfo;
};

}
