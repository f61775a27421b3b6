/*
 * Wires one city together in the order of its dependencies: the venues' scores go to the score
 * model, the score model to the guest generator, the generator to the entrance as its guest rate,
 * and the statistics of venues and entrance to the income info. The timed generators come last,
 * because they need the income info. Disposal has an order of its own, in `WhenDisposed`.
 */
#include "city/map/map_model.h"

#include "city/entrance/map_entrance_model.h"
#include "city/generators/timed_generator_model.h"
#include "city/guests/guest_generator_model.h"
#include "city/guests/guest_reaction_model.h"
#include "city/map/map_entity_model_factory.h"
#include "city/map/map_score_model.h"
#include "city/movement/agent_updater.h"
#include "city/venues/map_attraction_model.h"
#include "economy/boosts/timed_boost_handler.h"
#include "economy/production/currency_generation_info.h"

namespace Fennowick
{

MapModel::MapModel(GameContextData& record, const std::vector<IMapAttractionModel*>& attractions,
                   const MapData& mapData, ICoroutineRunner& cityRunner, const CityServices& services)
    : mapId(mapData.MapId), modifiers(mapData.Modifiers)
{
    entities.Attractions = attractions;
    entities.ExtraGuestsSpawnRange = mapData.ExtraGuestsSpawnRange;

    std::vector<IScoreable*> scores;
    std::vector<IProductionStats*> venueStats;
    // Scores and statistics are collected from every venue, but only an available one joins
    // `availableAttractions`. The cast is to a reference, so a venue of another class throws
    // instead of leaving a null in the list.
    for (IMapAttractionModel* venue : attractions)
    {
        scores.push_back(&venue->ScoreManager());
        venueStats.push_back(&venue->Stats());
        if (venue->IsEntityAvailable())
            availableAttractions.push_back(&dynamic_cast<MapAttractionModel&>(*venue));
    }
    scoreModel = MakeOwned<MapScoreModel>(mapData.MapGuestSettings.MaxScore, std::move(scores));

    agentUpdater = MakeOwned<Fennowick::AgentUpdater>(mapData.MapGuestSettings, cityRunner);
    guestMovespeedBoost = MakeOwned<LocalTimedBoostHandler>(services.GuestMoveSpeedBoosts, mapId);
    const GuestModelFactory guestFactory(mapData.GroundBounds, *guestMovespeedBoost, *agentUpdater, services.Dice);
    // `entities` is handed over while it still lacks the entrance, the timed generators, the spawn
    // positions and the exits, which are filled in later.
    guestGenerator =
        MakeOwned<GuestGeneratorModel>(mapId, *scoreModel, mapData.MapGuestSettings, GuestSpawnSettings{}, modifiers,
                                       entities, guestFactory, cityRunner, services.Clock, services.Dice);
    guestReactionModel = MakeOwned<MapGuestReactionModel>(*guestGenerator);

    entrance = MapEntityModelFactory(services).CreateEntrance(record, *guestGenerator, modifiers);
    entities.Entrance = entrance.Get();
    currencyGenerationInfo =
        MakeOwned<Fennowick::CurrencyGenerationInfo>(mapId, services.Wallets, std::move(venueStats), entrance->Stats(),
                                                     modifiers.IncomeBoost, services.IncomeSettings);
    // The income info needs the entrance's statistics to be built, and the entrance needs the
    // income info, so this second half of the loop is closed by a setter.
    entrance->SetCurrencyGenerationInfo(*currencyGenerationInfo);

    for (const TimedGeneratorId id : mapData.TimedGenerators)
        entities.TimedGenerators.push_back(&Own<TimedGeneratorModel>(id, services.GeneratorSettings, cityRunner,
                                                                     *currencyGenerationInfo, services.Dice));
}

MapExitModel& MapModel::CreateMapExit(Vector3 position)
{
    // Each exit is allocated on its own, so the returned reference stays good when the vector
    // grows.
    return *entities.MapExits.emplace_back(std::make_unique<MapExitModel>(position));
}

void MapModel::WhenDisposed()
{
    // The guests go first, while the movement step that they leave is still there.
    scoreModel->Dispose();
    guestGenerator->Dispose();
    guestMovespeedBoost->Dispose();
    entrance->Dispose();
    agentUpdater->Dispose();
    for (TimedGeneratorModel* generator : entities.TimedGenerators)
        generator->Dispose();
    for (MapAttractionModel* venue : availableAttractions)
        venue->Dispose();
    // Goes after the entrance and the timed generators, which were both given it.
    currencyGenerationInfo->Dispose();
}

}
