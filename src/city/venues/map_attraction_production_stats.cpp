/*
 * Works out a venue's income and production rate on demand from its levels, the balance and the
 * boost multiplier. Only the epic bonus is cached; it is read at construction and again at each
 * OnRefresh, and OnProductionChanged is raised each time.
 */
#include "city/venues/map_attraction_production_stats.h"

#include "economy/balance/workstation_balance_model.h"
#include "economy/boosts/timed_boost_handler.h"
#include "economy/epic/epic_upgrade_model.h"

#include <algorithm>

namespace Fennowick
{

MapAttractionProductionStats::MapAttractionProductionStats(MapId mapId, const MapAttractionData& data,
                                                           const IWorkstationBalanceModel& balance,
                                                           const IWorkstationTimedBoostHandler& incomeBoost,
                                                           IEpicUpgradeModifiers& epicUpgradeModifiers)
    : data(data), balance(balance), incomeBoost(incomeBoost)
{
    // mapId is copied because it is a constructor parameter. The object and the modifiers are not
    // copied, so both must outlive the subscription.
    const auto updateEpicBonus = [this, mapId, &epicUpgradeModifiers] {
        epicUpgradeProductionModifier = epicUpgradeModifiers.GetAttractionIncome(mapId, this->data.Id);
        OnProductionChanged.Raise();
    };
    subscriptions += epicUpgradeModifiers.OnRefresh.Subscribe(updateEpicBonus);
    // Without this first call the bonus would stay 0 until the next refresh.
    updateEpicBonus();
}

int MapAttractionProductionStats::CurrentQueueSize() const
{
    return balance.GetQueueSize(data.QueueLevel);
}

int MapAttractionProductionStats::CurrentCapacity() const
{
    return balance.GetCapacityCount(data.CapacityLevel);
}

float MapAttractionProductionStats::RoundDuration() const
{
    return balance.GenerationTime();
}

Number MapAttractionProductionStats::IncomeAt(int level) const
{
    // The epic bonus applies to the boosted income: a base of 100, a multiplier of 2 and a bonus
    // of 0.5 give 200 + 100 = 300.
    return WithEpicBonus(balance.GetIncome(level) * incomeBoost.TotalMultiplier());
}

Number MapAttractionProductionStats::CurrentIncomeNoBoost() const
{
    return WithEpicBonus(balance.GetIncome(data.IncomeLevel));
}

Number MapAttractionProductionStats::CurrentProductionPerSecond() const
{
    // A venue at income level 0 is not built, so the balance is not asked for that level.
    return IsEntityBuilt() ? PerSecond(CurrentIncome()) : Number::Zero;
}

Number MapAttractionProductionStats::CurrentProductionPerSecondNoBoost() const
{
    return IsEntityBuilt() ? PerSecond(CurrentIncomeNoBoost()) : Number::Zero;
}

// An income of 100, a queue of 8, a capacity of 5 and a round of 10 seconds give 100 * 5 / 10 =
// 50. The duration is the divisor, so it must be above zero.
Number MapAttractionProductionStats::PerSecond(Number income) const
{
    // A round seats no more guests than could wait for it.
    return income * std::min(CurrentQueueSize(), CurrentCapacity()) / Number(RoundDuration());
}

}
