/*
 * Builds the model of a city outside its scene, from the city's saved record and the running
 * session's services, and keeps one per city id. The lookup by id turns away cities without a
 * record or a balance entry and hands the rest to the lookup by record, which builds on the first
 * request and returns the same model afterwards. A session must be running for either lookup, and
 * models stay cached until dropped by id or cleared together.
 */
#include "app/city/map_model_factory.h"

#include "app/session/game_session.h"
#include "city/map/game_context_data.h"
#include "city/map/map_entity_model_factory.h"
#include "city/map/map_model.h"
#include "economy/balance/game_balance.h"
#include "economy/boosts/timed_boost_manager.h"
#include "economy/epic/epic_upgrade_model.h"
#include "economy/wallets/player.h"
#include "foundation/timers/coroutine_runner.h"
#include "services/analytics/analytics_manager.h"

#include <map>

namespace Fennowick
{

namespace
{

/// A city's model, with the venues and the epic bonuses that in the open city belong to others.
class ViewlessCity final : public Disposable
{
public:
    ViewlessCity(GameContextData& record, ITimedBoostManager& boosts, const CityServices& services)
        : epicModifiers(record.EpicUpgrades, EpicUpgradeRemoteSettings::Instance())
    {
        const MapData data{record.Id, MapModifiers(epicModifiers, boosts),
                           services.Balance.GetMap(record.Id).GameSettings().GuestSettings};
        const auto venues = MapEntityModelFactory(services).CreateAll(record, data.Modifiers, *this);
        // Owned by this object, so the plain pointer stays good for as long as the cache entry
        // does.
        Model = &Own<MapModel>(record, venues, data, services.SessionRunner, services);
    }

    MapModel* Model;

private:
    EpicUpgradeModifiers epicModifiers;
};

std::map<MapId, Owned<ViewlessCity>> viewlessModels;

}

MapModel* MapModelFactory::GetViewlessModel(MapId id)
{
    const GameSession& session = *GameSession::Current();
    auto& records = session.AllGameData();
    const auto record = records.find(id);
    // A record alone is not enough: building reads the city's settings from the balance, so a city
    // that the balance lacks gives null before that read is reached.
    return record == records.end() || !session.Balance->TryGetMap(id) ? nullptr : &GetViewlessModel(record->second);
}

MapModel& MapModelFactory::GetViewlessModel(GameContextData& record)
{
    // Indexing inserts an empty owner on first use, which the test below then fills. On later
    // calls only the record's id matters.
    Owned<ViewlessCity>& city = viewlessModels[record.Id];
    if (!city)
        city = MakeOwned<ViewlessCity>(record, *GameSession::Current()->TimedBoostManager, SessionServices());
    return *city->Model;
}

void MapModelFactory::DropViewlessModel(MapId id)
{
    // Ends the life of the model, so plain pointers and references to it dangle from here on. An
    // id that was never built is ignored.
    viewlessModels.erase(id);
}

void MapModelFactory::ClearCache()
{
    viewlessModels.clear();
}

// Dereferences the session's balance, player, boosts and runner, so all four must exist before the
// first call.
CityServices MapModelFactory::SessionServices()
{
    GameSession& session = *GameSession::Current();
    return {.Balance = *session.Balance,
            .Wallets = session.Player->WalletsManager,
            .GuestMoveSpeedBoosts = session.TimedBoostManager->GuestMoveSpeedBoosts(),
            .Analytics = AnalyticsManager::Instance(),
            .SessionRunner = *session.CoroutineRunner,
            .IncomeSettings = RemoteIncomeGenerationSettings::Instance(),
            .GeneratorSettings = RemoteTimedGeneratorSettings::Instance()};
}

} // namespace Fennowick
