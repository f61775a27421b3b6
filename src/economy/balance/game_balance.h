#pragma once

#include "economy/balance/game_balance_settings.h"
#include "economy/balance/map_balance.h"

#include <mutex>

namespace Fennowick
{
/// The balance of every city, kept up to date with the remote configuration.
class IGameBalance : public Disposable
{
public:
    /// After a new balance has been applied to every city.
    Event<> OnBalanceUpdated;

    /// In the order of play.
    virtual const OrderedMap<MapId, IMapBalance*>& Maps() const = 0;
    /// Null for a city that the balance lacks.
    virtual IMapBalance* TryGetMap(MapId id) const = 0;
    virtual IMapBalance& GetMap(MapId id) const = 0;
    /// Called once, on a worker, while the session loads.
    virtual void GenerateAndCacheBalance() = 0;
    virtual IWorkstationBalanceModel& GetWorkstationBalance(MapId map, WorkstationId workstation) const = 0;
    /// `Invalid` after the last city.
    virtual MapId GetNextMap(MapId id) const = 0;
    virtual MapId GetFirstMap() const = 0;
};

class GameBalance final : public IGameBalance
{
public:
    explicit GameBalance(IGameBalanceSettings& settings);

    const OrderedMap<MapId, IMapBalance*>& Maps() const override { return maps; }
    IMapBalance* TryGetMap(MapId id) const override;
    IMapBalance& GetMap(MapId id) const override;
    void GenerateAndCacheBalance() override;
    IWorkstationBalanceModel& GetWorkstationBalance(MapId map, WorkstationId workstation) const override;
    MapId GetNextMap(MapId id) const override;
    MapId GetFirstMap() const override;

private:
    void Add(const MapBalanceData& data, MapId previousMap);
    void CacheBalance();
    void HandleSettingsUpdate();
    /// Ends the loading, unless an update has arrived that must be applied first.
    bool TryFinishLoading();
    void Refresh();

    IGameBalanceSettings& settings;
    std::deque<MapBalance> cities;
    OrderedMap<MapId, IMapBalance*> maps;

    std::mutex loadingLock; // an update comes on the main thread while a worker
                            // is still loading
    bool updatedSettings = false;
    bool loadedOnce = false;
};
} // namespace Fennowick
