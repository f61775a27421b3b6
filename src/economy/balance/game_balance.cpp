/*
 * Builds the cities from the settings, caches their figures in parallel and applies later updates
 * to them. An update during the loading only sets a flag, which the loading worker acts on before
 * it finishes; after that, an update refreshes on the thread that raised it. The cities live in a
 * deque, and the map points into it.
 */
#include "economy/balance/game_balance.h"

#include <algorithm>
#include <fmt/core.h>
#include <thread>
#include <utility>

namespace Fennowick
{
RemoteConfigObject<Fennowick::GameBalanceData> RemoteSettings::GameBalance{"gameBalance",
                                                                           DefaultResource{"game-balance"}};

GameBalance::GameBalance(IGameBalanceSettings& settings) : settings(settings)
{
    subscriptions += settings.OnUpdate.Subscribe([this] { HandleSettingsUpdate(); });
}

IMapBalance* GameBalance::TryGetMap(MapId id) const
{
    const auto found = maps.find(id);
    return found == maps.end() ? nullptr : found->second;
}

IMapBalance& GameBalance::GetMap(MapId id) const
{
    if (IMapBalance* map = TryGetMap(id))
        return *map;
    throw KeyNotFoundError(fmt::format("The balance has no city {}.", static_cast<int>(id)));
}

void GameBalance::GenerateAndCacheBalance()
{
    const auto data = settings.Value();
    MapId previous = MapId::Invalid;
    // The first city gets Invalid as its previous one, the second gets the first's id, and so on.
    for (const MapBalanceData& city : data->Maps)
        Add(city, std::exchange(previous, city.Id));
    CacheBalance();
    // An update that arrives during this Refresh sets the flag again and causes another round.
    while (!TryFinishLoading())
        Refresh();
}

IWorkstationBalanceModel& GameBalance::GetWorkstationBalance(MapId map, WorkstationId workstation) const
{
    return GetMap(map).GetWorkstationBalance(workstation);
}

MapId GameBalance::GetNextMap(MapId id) const
{
    // The first larger id is the next city only while the deque is in ascending order.
    const auto next = std::ranges::find_if(cities, [id](const MapBalance& city) { return city.Id() > id; });
    return id == MapId::Invalid || next == cities.end() ? MapId::Invalid : next->Id();
}

MapId GameBalance::GetFirstMap() const
{
    return cities.at(0).Id();
}

void GameBalance::Add(const MapBalanceData& data, MapId previousMap)
{
    if (maps.contains(data.Id))
        throw ArgumentError(fmt::format("The balance lists city {} twice.", static_cast<int>(data.Id)));
    // A deque's emplace_back leaves its elements where they are, so the pointers already in the
    // map stay valid.
    maps[data.Id] = &cities.emplace_back(data, previousMap);
}

void GameBalance::CacheBalance()
{
    // Threads of their own: the caller may be one of the pool's workers, and must not wait for the pool.
    std::vector<std::jthread> threads;
    // The jthreads join when the vector is destroyed, so the caching has ended when this returns.
    for (MapBalance& city : cities)
        threads.emplace_back([&city] { city.CacheBalance(); });
}

void GameBalance::HandleSettingsUpdate()
{
    {
        const std::scoped_lock lock(loadingLock);
        updatedSettings = true;
        if (!loadedOnce)
            return;
    }
    Refresh();
}

bool GameBalance::TryFinishLoading()
{
    const std::scoped_lock lock(loadingLock);
    // The flag is cleared and loadedOnce set under one lock: an update is either seen here or
    // finds the loading over and refreshes by itself.
    loadedOnce = !std::exchange(updatedSettings, false);
    return loadedOnce;
}

void GameBalance::Refresh()
{
    const auto data = settings.Value();
    for (MapBalance& city : cities)
    {
        const auto entry = std::ranges::find(data->Maps, city.Id(), &MapBalanceData::Id);
        if (entry != data->Maps.end()) // a city that is gone from the balance may still be in play
            city.RefreshBalance(*entry);
    }
    for (const MapBalanceData& entry : data->Maps)
        if (!maps.contains(entry.Id))
            Add(entry, static_cast<MapId>(static_cast<int>(entry.Id) - 1));
    CacheBalance();

    // Raised after the caching, so that listeners to one city can already read the new figures of
    // the others.
    for (MapBalance& city : cities)
        city.RaiseBalanceUpdated();
    OnBalanceUpdated.Raise();
}
}
