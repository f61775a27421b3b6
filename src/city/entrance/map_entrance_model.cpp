/*
 * Runs the entrance of a city: it lets guests in from the lanes and the express line, charges
 * them, and sells upgrades that are written to the saved levels. Setting the waypoints creates the
 * lanes, and each new lane gets a round runner that releases a guest at the end of a round and is
 * then started again. Levels are read capped by the balance, so a figure may rest on a lower level
 * than the saved one. An upgrade changes the state first and tells the listeners afterwards.
 */
#include "city/entrance/map_entrance_model.h"

#include "city/entrance/entrance_bottleneck_detector.h"
#include "city/entrance/entrance_guest_interaction_manager.h"
#include "city/entrance/entrance_queue_model.h"
#include "city/entrance/map_entrance_production_stats.h"
#include "city/map/city_services.h"
#include "city/map/map_data.h"
#include "city/rounds/round_runners.h"
#include "economy/balance/entrance_balance_model.h"
#include "economy/boosts/timed_boost_handler.h"
#include "economy/wallets/wallets_provider.h"
#include "foundation/threading/main_thread.h"

#include <algorithm>

namespace Fennowick
{

MapEntranceModel::MapEntranceModel(Fennowick::MapId mapId, MapEntranceData& data, IEntranceBalanceModel& balance,
                                   const IGuestRate& guestRate, const MapModifiers& modifiers,
                                   const CityServices& services)
    : mapId(mapId), data(data), balance(balance), softCurrencyWallet(services.Wallets.GetSoftCurrencyWallet(mapId)),
      routineRunner(services.SessionRunner), timeProvider(services.Clock),
      roundTimeBoost(Own<WorkstationTimedBoostHandler>(modifiers.RoundTimeBoost, mapId, WorkstationId::Entrance)),
      productionStats(Own<MapEntranceProductionStats>(mapId, data, balance, guestRate, modifiers.EpicUpgradeModifiers)),
      bottleneckDetector(Own<EntranceBottleneckDetector>(timeProvider, routineRunner)),
      guestInteractionManager(Own<EntranceGuestInteractionManager>(*this, services.Dice))
{
    // Listeners hear the detector rather than the raw signal of the interaction manager, so they
    // are spared the repeats it ignores.
    subscriptions += bottleneckDetector.OnBottleneckStarted.Subscribe([this] { OnBottleneckDetected.Raise(); });
    subscriptions += bottleneckDetector.OnBottleneckEnded.Subscribe([this] { OnBottleneckEnded.Raise(); });
    subscriptions += guestInteractionManager.OnBottleneckDetected.Subscribe([this] {
        // With nothing left to buy, the signal would only nag.
        if (!IsMaxQueueLevel() || !IsMaxRoundTimeLevel())
            bottleneckDetector.HandleBottleneckStart();
    });
    subscriptions += guestInteractionManager.OnEntityReachedExpressLine.Subscribe(
        [this](IGuestModel& guest) { ConsumeExpressGuest(guest); });
    subscriptions += guestInteractionManager.OnQueueCreated.Subscribe(
        [this](EntranceQueueModel& queue) { HandleQueueCreated(queue); });
    subscriptions += productionStats.OnProductionChanged.Subscribe([this] { OnProductionChange.Raise(); });
    // The work is put off to the main thread, and the model may be gone by the time it runs. The
    // handle is therefore checked there, not here.
    subscriptions += balance.OnBalanceUpdated.Subscribe([self = Handle<MapEntranceModel>(this)] {
        MainThread::Schedule([self] {
            if (self)
                self->OnPrestigeApplied();
        });
    });
}

void MapEntranceModel::WhenDisposed()
{
    // The parts are shut down before the event, so its listeners find no round or bottleneck still
    // running.
    bottleneckDetector.Dispose();
    guestInteractionManager.Dispose();
    for (EntranceRoundRunner* runner : roundRunners)
        runner->Dispose();
    OnDisposed.Raise();
}

void MapEntranceModel::HandleQueueCreated(EntranceQueueModel& queue)
{
    // Every lane gets its runner at once, even while closed, so a later queue upgrade has only to
    // open the lane. The boost is handed over separately because the round time given here does
    // not include it.
    auto& runner = Own<EntranceRoundRunner>(queue, CurrentRoundTime(), roundTimeBoost, routineRunner, timeProvider);
    subscriptions += runner.OnRoundEnded.Subscribe([this, &runner] { ConsumeGuest(runner); });
    roundRunners.push_back(&runner);
    // Raised last, so listeners already find the runner in the list.
    OnQueueCreated.Raise(queue);
}

void MapEntranceModel::ConsumeGuest(EntranceRoundRunner& runner)
{
    for (const auto& guest : runner.Queue().DequeueEntities(1, true))
    {
        guest->LeaveEntrance(ExitPosition);
        // A guest who is already placed goes through without paying.
        if (!guest->Placed())
            SellTicket();
        OnGuestConsumed.Raise(runner.Queue(), *guest);
    }
    // The next round starts even if the line was empty, otherwise the lane would stand still for
    // guests who come later.
    runner.StartRound();
}

void MapEntranceModel::ConsumeExpressGuest(IGuestModel& guest)
{
    // Placed is not asked here, so each arrival on the express line pays.
    SellTicket();
    guest.LeaveEntrance(ExitPosition);
    OnExpressGuestConsumed.Raise();
}

void MapEntranceModel::SellTicket()
{
    // The price is worked out at the moment of sale, so it follows the venues' current production.
    // It is zero until the production information has been set.
    softCurrencyWallet.Earn(CurrentIncome(), CurrencyEarnSource::Workstation);
}

void MapEntranceModel::UpgradeRoundTime()
{
    if (IsMaxRoundTimeLevel())
        throw InvalidOperationError("Attraction is already at max round time level.");
    // Without enough money nothing changes and no event is raised. The cost depends on the current
    // level, so it has to be paid before the level rises.
    if (!softCurrencyWallet.Spend(RoundTimeUpgradeCost()))
        return;

    data.RoundTimeLevel = RoundTimeLevel() + 1;
    // The runners keep their own copy of the duration, so they must be given the new one before
    // listeners are told.
    ApplyRoundTime();
    bottleneckDetector.HandleBottleneckEnd();
    OnRoundTimeUpgrade.Raise();
    productionStats.OnProductionChanged.Raise();
}

void MapEntranceModel::UpgradeQueue()
{
    if (IsMaxQueueLevel())
        throw InvalidOperationError("Attraction is already at max queue level.");
    if (!softCurrencyWallet.Spend(QueueUpgradeCost()))
        return;

    data.QueueLevel = QueueLevel() + 1;
    bottleneckDetector.HandleBottleneckEnd();
    // The interaction manager listens to this event and opens the new lane, so the level must
    // already be raised.
    OnQueueUpgrade.Raise();
    productionStats.OnProductionChanged.Raise();
}

void MapEntranceModel::OnPrestigeApplied()
{
    // Nothing is bought here and the saved levels stay as they are. What may have changed is the
    // balance behind them, so both upgrade events are raised to make listeners read everything
    // again, and lanes open or close to match.
    ApplyRoundTime();
    OnRoundTimeUpgrade.Raise();
    OnQueueUpgrade.Raise();
    productionStats.OnProductionChanged.Raise();
}

void MapEntranceModel::ApplyRoundTime()
{
    for (EntranceRoundRunner* runner : roundRunners)
        runner->SetDefaultRoundDuration(CurrentRoundTime());
}

const std::vector<EntranceQueueModel*>& MapEntranceModel::SetQueuesWaypoints(
    const std::vector<Waypoints>& queueWaypoints)
{
    // New lanes raise their creation events during this call. The returned list is the manager's
    // own, so it grows with later calls.
    guestInteractionManager.SetQueuesWaypoints(queueWaypoints);
    return Queues();
}

void MapEntranceModel::SetExpressLineWaypoints(const Waypoints& waypoints)
{
    guestInteractionManager.SetExpressLineWaypoints(waypoints);
}

void MapEntranceModel::SetCurrencyGenerationInfo(ICurrencyGenerationInfo& info)
{
    // No change is announced, so listeners see the new figures only when they next read them.
    productionStats.SetCurrencyGenerationInfo(info);
}

const std::vector<EntranceQueueModel*>& MapEntranceModel::Queues() const
{
    return guestInteractionManager.EntranceQueues();
}

IProductionStats& MapEntranceModel::Stats()
{
    return productionStats;
}

int MapEntranceModel::RoundTimeLevel() const
{
    // With 8 saved and a maximum of 6 this gives 6, while the record keeps its 8.
    return std::min(data.RoundTimeLevel, MaxRoundTimeLevel());
}

int MapEntranceModel::QueueLevel() const
{
    return std::min(data.QueueLevel, MaxQueueLevel());
}

int MapEntranceModel::MaxRoundTimeLevel() const
{
    return balance.MaxRoundTimeLevel();
}

int MapEntranceModel::MaxQueueLevel() const
{
    return balance.MaxQueueLevel();
}

Number MapEntranceModel::RoundTimeUpgradeCost() const
{
    return balance.GetRoundTimeUpgradeCost(RoundTimeLevel());
}

Number MapEntranceModel::QueueUpgradeCost() const
{
    return balance.GetQueueUpgradeCost(QueueLevel());
}

float MapEntranceModel::CurrentRoundTime() const
{
    return productionStats.CurrentRoundTime();
}

float MapEntranceModel::NextRoundTime() const
{
    // At the last level this is the current round time again: at 6 of 6, the smaller of 7 and 6 is
    // 6.
    return balance.GetRoundTime(std::min(RoundTimeLevel() + 1, MaxRoundTimeLevel()));
}

int MapEntranceModel::CurrentQueueSize() const
{
    return productionStats.CurrentQueueSize();
}

int MapEntranceModel::NextQueueSize() const
{
    return balance.GetQueueSize(std::min(QueueLevel() + 1, MaxQueueLevel()));
}

Number MapEntranceModel::CurrentIncome() const
{
    return productionStats.CurrentIncome();
}

Number MapEntranceModel::CurrentProductionPerSecond() const
{
    return productionStats.CurrentProductionPerSecond();
}

}
