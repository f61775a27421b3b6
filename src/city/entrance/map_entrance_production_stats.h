#pragma once

#include "city/entrance/map_entrance_data.h"
#include "economy/ids/map_id.h"
#include "economy/production/production_stats.h"

namespace Fennowick
{

class ICurrencyGenerationInfo;
class IEntranceBalanceModel;
class IEpicUpgradeModifiers;
class IGuestRate;

/// What the entrance earns. A ticket costs some seconds of the venues' production, so all figures are zero until the
/// city's production information, which is itself built over these statistics, has been handed in.
class MapEntranceProductionStats final : public Disposable, public IProductionStats
{
public:
    MapEntranceProductionStats(MapId mapId, const MapEntranceData& data, const IEntranceBalanceModel& balance,
                               const IGuestRate& guestRate, IEpicUpgradeModifiers& epicUpgradeModifiers);

    void SetCurrencyGenerationInfo(ICurrencyGenerationInfo& info) { productionInfo = &info; }

    int CurrentQueueSize() const;
    float CurrentRoundTime() const;
    /// The epic bonus as a fraction: 0.5 is half as much again.
    float EpicUpgradeProductionModifier() const { return epicUpgradeProductionModifier; }

    bool CanGenerate() const override { return true; }
    Number CurrentIncome() const override;
    Number CurrentIncomeNoBoost() const override;
    Number CurrentProductionPerSecond() const override { return PerSecond(CurrentIncome()); }
    Number CurrentProductionPerSecondNoBoost() const override { return PerSecond(CurrentIncomeNoBoost()); }

private:
    /// The saved level may lie above what the balance opens, which a later balance may open again.
    int OpenQueues() const;
    Number TicketPrice(Number venueProduction) const;
    Number PerSecond(Number income) const;

    const MapEntranceData& data;
    const IEntranceBalanceModel& balance;
    const IGuestRate& guestRate;
    ICurrencyGenerationInfo* productionInfo = nullptr;
    float epicUpgradeProductionModifier = 0;
};

}
