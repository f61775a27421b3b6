/*
 * Holds the price, entrance and venues of one city and changes them in place. GameBalance calls
 * RefreshBalance, then CacheBalance, then RaiseBalanceUpdated, so listeners hear of a change after
 * the caching.
 */
#include "economy/balance/map_balance.h"

#include <algorithm>
#include <fmt/core.h>

namespace Fennowick
{
MapBalance::MapBalance(const MapBalanceData& data, MapId previousMap)
    : id(data.Id), mapCost{data.MapCost, CurrencyType::Soft, previousMap}, gameSettings(data.GeneralSettings),
      entrance(data.EntranceBalance), attractionsToUnlock(data.AttractionsToUnlock)
{
    // The deque does not move its elements as it grows, so the pointers kept in workstations stay
    // valid.
    for (const WorkstationBalanceData& venue : data.WorkstationBalances)
        workstations.push_back(&venues.emplace_back(venue));
}

IWorkstationBalanceModel& MapBalance::GetWorkstationBalance(WorkstationId venue) const
{
    if (IWorkstationBalanceModel* found = Find(venue))
        return *found;
    throw KeyNotFoundError(fmt::format("The balance of {} has no {}.", EnumName(id), EnumName(venue)));
}

void MapBalance::CacheBalance()
{
    for (WorkstationBalanceModel& venue : venues)
    {
        // Caught venue by venue, so one failure does not stop the rest. An exception that left the
        // city's thread would end the program.
        try
        {
            venue.CacheBalance();
        }
        catch (const std::exception& failure)
        {
            Log::Error("Fail to create balance. {}", failure.what());
            Log::Exception(failure);
        }
    }
}

void MapBalance::RefreshBalance(const MapBalanceData& data)
{
    gameSettings = data.GeneralSettings;
    // Only the amount is replaced; the currency and the city that pays stay as constructed.
    mapCost.Value = data.MapCost;
    entrance.UpdateData(data.EntranceBalance);
    attractionsToUnlock = data.AttractionsToUnlock;
    for (const WorkstationBalanceData& venue : data.WorkstationBalances)
        if (IWorkstationBalanceModel* model = Find(venue.Id))
            model->UpdateData(venue);
}

void MapBalance::RaiseBalanceUpdated()
{
    entrance.OnBalanceUpdated.Raise();
    for (WorkstationBalanceModel& venue : venues)
        venue.OnBalanceUpdated.Raise();
    OnBalanceUpdated.Raise();
}

IWorkstationBalanceModel* MapBalance::Find(WorkstationId venue) const
{
    const auto found = std::ranges::find(workstations, venue, &IWorkstationBalanceModel::Id);
    return found == workstations.end() ? nullptr : *found;
}
}
