/*
 * Works out what the entrance earns from the saved levels, the balance, the venues' production and
 * the epic bonus. Figures are computed afresh on each call, except for the epic bonus, which is
 * stored and renewed when its source refreshes. Saved levels are capped before each look-up in the
 * balance.
 */
#include "city/entrance/map_entrance_production_stats.h"

#include "city/entrance/entrance_queue_model.h"
#include "city/guests/guest_generator.h"
#include "economy/balance/entrance_balance_model.h"
#include "economy/epic/epic_upgrade_model.h"
#include "economy/production/currency_generation_info.h"

#include <algorithm>

namespace Fennowick
{

MapEntranceProductionStats::MapEntranceProductionStats(MapId mapId, const MapEntranceData& data,
                                                       const IEntranceBalanceModel& balance,
                                                       const IGuestRate& guestRate,
                                                       IEpicUpgradeModifiers& epicUpgradeModifiers)
    : data(data), balance(balance), guestRate(guestRate)
{
    // The modifiers are captured by reference and read at every refresh, so they must outlive the
    // subscription.
    const auto updateEpicBonus = [this, mapId, &epicUpgradeModifiers] {
        epicUpgradeProductionModifier = epicUpgradeModifiers.GetEntranceIncome(mapId);
        OnProductionChanged.Raise();
    };
    subscriptions += epicUpgradeModifiers.OnRefresh.Subscribe(updateEpicBonus);
    // Fetches the first value, since the bonus would otherwise stay at zero until the next
    // refresh.
    updateEpicBonus();
}

int MapEntranceProductionStats::OpenQueues() const
{
    return std::min(data.QueueLevel, balance.MaxQueueLevel());
}

int MapEntranceProductionStats::CurrentQueueSize() const
{
    return balance.GetQueueSize(OpenQueues());
}

float MapEntranceProductionStats::CurrentRoundTime() const
{
    // The rows past the last round-time level have no round time.
    return balance.GetRoundTime(std::min(data.RoundTimeLevel, balance.MaxRoundTimeLevel()));
}

Number MapEntranceProductionStats::CurrentIncome() const
{
    return productionInfo ? TicketPrice(productionInfo->GetAttractionsProductionPerSecond()) : Number::Zero;
}

Number MapEntranceProductionStats::CurrentIncomeNoBoost() const
{
    return productionInfo ? TicketPrice(productionInfo->GetAttractionsProductionPerSecondNoBoost()) : Number::Zero;
}

Number MapEntranceProductionStats::TicketPrice(Number venueProduction) const
{
    const Number price = venueProduction * balance.Production();
    // The bonus is added on top: a price of 300 with a modifier of 0.5 becomes 300 + 150 = 450.
    return price + price * epicUpgradeProductionModifier;
}

Number MapEntranceProductionStats::PerSecond(Number income) const
{
    // A rating that rewards and offline earnings are tuned to, not a count of the guests who really pass.
    const float roundsPerSecond = 1 / CurrentRoundTime();
    // With 2 open lanes of 10 places and rounds of 5 seconds, this is 0.2 * 20 = 4.
    const float throughput = roundsPerSecond * static_cast<float>(EntranceQueueModel::QUEUE_CAPACITY * OpenQueues());
    return income * std::min(throughput, guestRate.GuestRatePerMinute()) * roundsPerSecond;
}

}
