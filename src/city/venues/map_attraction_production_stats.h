#pragma once

#include "city/venues/map_attraction_data.h"
#include "economy/ids/map_id.h"
#include "economy/production/production_stats.h"

namespace Fennowick
{

class IEpicUpgradeModifiers;
class IWorkstationBalanceModel;
class IWorkstationTimedBoostHandler;

/// Turns a venue's saved levels into what it earns, with the timed boosts and the epic bonus that apply to it.
class MapAttractionProductionStats final : public Disposable, public IProductionStats
{
public:
    MapAttractionProductionStats(MapId mapId, const MapAttractionData& data, const IWorkstationBalanceModel& balance,
                                 const IWorkstationTimedBoostHandler& incomeBoost,
                                 IEpicUpgradeModifiers& epicUpgradeModifiers);

    int CurrentQueueSize() const;
    int CurrentCapacity() const;
    float RoundDuration() const;
    bool IsEntityBuilt() const { return data.IncomeLevel > 0; }
    /// The epic bonus as a fraction: 0.5 is half as much again.
    float EpicUpgradeProductionModifier() const { return epicUpgradeProductionModifier; }
    /// What a guest would pay at that income level, boosts included.
    Number IncomeAt(int level) const;

    bool CanGenerate() const override { return IsEntityBuilt(); }
    Number CurrentIncome() const override { return IncomeAt(data.IncomeLevel); }
    Number CurrentIncomeNoBoost() const override;
    Number CurrentProductionPerSecond() const override;
    Number CurrentProductionPerSecondNoBoost() const override;

private:
    Number WithEpicBonus(Number income) const { return income + income * epicUpgradeProductionModifier; }
    Number PerSecond(Number income) const;

    const MapAttractionData& data;
    const IWorkstationBalanceModel& balance;
    const IWorkstationTimedBoostHandler& incomeBoost;
    float epicUpgradeProductionModifier = 0;
};

}
