#pragma once

#include "economy/balance/entrance_balance_model.h"
#include "economy/balance/workstation_balance_model.h"
#include "economy/currency/currency_info.h"

#include <deque>

namespace Fennowick
{
/// The balance of one city. A refresh changes these objects in place, so
/// references to them stay good.
class IMapBalance
{
public:
    virtual ~IMapBalance() = default;

    Event<> OnBalanceUpdated;

    virtual MapId Id() const = 0;
    virtual const GeneralGameSettingsData& GameSettings() const = 0;
    virtual IEntranceBalanceModel& Entrance() = 0;
    /// The venues, without the entrance.
    virtual const std::vector<IWorkstationBalanceModel*>& Workstations() const = 0;
    /// In the money of the city before this one.
    virtual CurrencyInfo MapCost() const = 0;
    /// How many venues must stand, in all cities together, before this one can be
    /// bought.
    virtual int AttractionsToUnlock() const = 0;
    /// Fails for a venue that the city lacks.
    virtual IWorkstationBalanceModel& GetWorkstationBalance(WorkstationId id) const = 0;
    virtual void CacheBalance() = 0;
};

class MapBalance final : public IMapBalance
{
public:
    MapBalance(const MapBalanceData& data, MapId previousMap);

    MapId Id() const override { return id; }
    const GeneralGameSettingsData& GameSettings() const override { return gameSettings; }
    IEntranceBalanceModel& Entrance() override { return entrance; }
    const std::vector<IWorkstationBalanceModel*>& Workstations() const override { return workstations; }
    CurrencyInfo MapCost() const override { return mapCost; }
    int AttractionsToUnlock() const override { return attractionsToUnlock; }
    IWorkstationBalanceModel& GetWorkstationBalance(WorkstationId id) const override;
    void CacheBalance() override;

    /// A running city cannot gain or lose venues: unknown ones are skipped, and
    /// missing ones keep their figures.
    void RefreshBalance(const MapBalanceData& data);
    /// Tells the listeners of the entrance, of each venue and then of the city.
    void RaiseBalanceUpdated();

private:
    IWorkstationBalanceModel* Find(WorkstationId venue) const;

    MapId id;
    CurrencyInfo mapCost;
    GeneralGameSettingsData gameSettings;
    EntranceBalanceModel entrance;
    std::deque<WorkstationBalanceModel> venues;
    std::vector<IWorkstationBalanceModel*> workstations;
    int attractionsToUnlock;
};
} // namespace Fennowick
