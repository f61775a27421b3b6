/*
 * Ties one venue's saved levels, balance, wallets, queue and rounds together. Levels are read from
 * the saved data and capped by the balance, while income, capacity and queue size come from the
 * production stats. Guest and round events drive each other in a loop set up by RunRounds: an
 * arrival prepares a round, a ready round takes guests in, and its end lets them out and prepares
 * the next. Purchases check first, then pay, then change the saved level, and raise their events
 * last, so that listeners read the new values.
 */
#include "city/venues/map_attraction_model.h"

#include "city/map/city_services.h"
#include "city/map/game_context_data.h"
#include "city/map/map_data.h"
#include "city/rounds/round_runners.h"
#include "city/venues/map_attraction_production_stats.h"
#include "economy/balance/workstation_balance_model.h"
#include "economy/boosts/timed_boost_handler.h"
#include "economy/wallets/wallets_provider.h"
#include "foundation/threading/main_thread.h"

#include <algorithm>

namespace Fennowick
{

namespace
{

constexpr float QueueEntityRadius = 0.85f;

}

// CurrentCapacity() and RoundDuration() are called while members are still being set up, and both
// read `productionStats`, so it must be declared before `guestManager` and `roundRunner`. The
// order in the class decides this, not the order of this list.
MapAttractionModel::MapAttractionModel(Fennowick::MapId mapId, const GeneralGameSettingsData& gameSettings,
                                       GameContextData& gameData, MapAttractionData& data,
                                       IWorkstationBalanceModel& balance, const MapModifiers& modifiers,
                                       const CityServices& services)
    : mapId(mapId), gameData(gameData), data(data), balance(balance),
      softCurrencyWallet(services.Wallets.GetSoftCurrencyWallet(mapId)),
      hardCurrencyWallet(services.Wallets.HardCurrencyWallet()), analytics(gameData.AnalyticsData, services.Analytics),
      incomeBoost(Own<WorkstationTimedBoostHandler>(modifiers.IncomeBoost, mapId, data.Id)),
      productionStats(
          Own<MapAttractionProductionStats>(mapId, data, balance, incomeBoost, modifiers.EpicUpgradeModifiers)),
      queue(Own<QueueModel<IGuestModel>>(QueueEntityRadius)),
      guestManager(
          Own<AttractionGuestManager>(*this, queue, exitLine, grandstand, CurrentCapacity(), services.SessionRunner)),
      guestInteractionManager(*this, guestManager),
      roundRunner(Own<AttractionRoundRunner>(
          queue, RoundDuration(), Own<WorkstationTimedBoostHandler>(modifiers.RoundTimeBoost, mapId, data.Id),
          services.SessionRunner, services.Clock)),
      scoreManager(gameSettings, balance.MaxScore(), IncomeLevel(), QueueLevel(), CapacityLevel())
{
    UpdateBonusInterval();
    queue.SetCapacity(CurrentQueueSize());
    RunRounds();

    subscriptions += productionStats.OnProductionChanged.Subscribe([this] { OnProductionChange.Raise(); });
    // The scheduled task may run after this venue is gone, so it holds a handle and tests it
    // instead of capturing `this`.
    subscriptions += balance.OnBalanceUpdated.Subscribe([self = Handle<MapAttractionModel>(this)] {
        MainThread::Schedule([self] {
            if (self)
                self->RefreshValues();
        });
    });
}

void MapAttractionModel::WhenDisposed()
{
    // The runner and the guest manager both refer to the queue, so they are shut down before it.
    roundRunner.Dispose();
    guestManager.Dispose();
    queue.Dispose();
    OnDisposed.Raise();
}

void MapAttractionModel::RunRounds()
{
    // A guest pays on joining the queue, at the income of that moment, and not when its round
    // starts or ends.
    subscriptions += guestManager.OnGuestReceived.Subscribe(
        [this] { softCurrencyWallet.Earn(CurrentIncome(), CurrencyEarnSource::Workstation); });

    // An idle venue waits for everyone who is walking up the queue; a busy one goes on with those who stand there.
    subscriptions += guestManager.OnGuestDestinationReached.Subscribe([this] {
        if (!roundRunner.IsPreparingRound())
            roundRunner.PrepareRound(true);
    });
    subscriptions += roundRunner.OnRoundReadyToStart.Subscribe([this] {
        // Guests leave the queue only if the round really started; after a refusal they keep their
        // places.
        if (roundRunner.StartRound())
            guestManager.ConsumeGuests(CurrentCapacity());
    });
    subscriptions += roundRunner.OnRoundEnded.Subscribe([this] {
        // The old guests go first. If the next round started straight from PrepareRound, its
        // guests would join the same list and be sent out with them.
        guestManager.ReleaseGuests();
        roundRunner.PrepareRound(false);
    });
}

void MapAttractionModel::Build()
{
    if (IsEntityLocked())
        throw InvalidOperationError("Attraction is not unlocked.");
    if (IsEntityBuilt())
        throw InvalidOperationError("Attraction is already built.");
    // Paying comes after the checks, so a build that throws costs nothing.
    if (!softCurrencyWallet.Spend(BuildCost()))
        return;

    data.IncomeLevel = 1;
    UpdateBonusInterval();
    OnAttractionBuilt.Raise();
    AnnounceProduction();
}

void MapAttractionModel::UpgradeIncome()
{
    if (!IsEntityBuilt())
        throw InvalidOperationError("Attraction was not built yet.");
    if (IsMaxIncomeLevel())
        throw InvalidOperationError("Attraction is already at max level.");
    if (!softCurrencyWallet.Spend(IncomeUpgradeCost()))
        return;

    data.IncomeLevel = IncomeLevel() + 1;
    scoreManager.HandleIncomeUpgrade(IncomeLevel());
    analytics.ImprovedStadium();
    // Must compare before UpdateBonusInterval overwrites the remembered interval, or the two would
    // be equal and no reward would be paid. If, say, a new interval began at level 25, the step
    // from 24 to 25 would pay and the step to 26 would not.
    if (balance.GetLevelBonusInterval(IncomeLevel()) != bonusLevelInterval)
        hardCurrencyWallet.EarnSilent(BonusLevelHardCurrencyReward(), CurrencyEarnSource::Workstation);
    UpdateBonusInterval();
    OnIncomeUpgrade.Raise();
    AnnounceProduction();
}

void MapAttractionModel::UpgradeCapacity()
{
    if (IsMaxCapacityLevel())
        throw InvalidOperationError("Attraction is already at max capacity level.");
    if (!softCurrencyWallet.Spend(CapacityUpgradeCost()))
        return;

    data.CapacityLevel = CapacityLevel() + 1;
    scoreManager.HandleCapacityUpgrade(CapacityLevel());
    analytics.SeatsUpgraded();
    // A round under way keeps its guests; the new capacity is read when the next one starts.
    OnCapacityUpgrade.Raise();
    AnnounceProduction();
}

void MapAttractionModel::UpgradeQueue()
{
    if (IsMaxQueueLevel())
        throw InvalidOperationError("Attraction is already at max queue level.");
    if (!softCurrencyWallet.Spend(QueueUpgradeCost()))
        return;

    data.QueueLevel = QueueLevel() + 1;
    scoreManager.HandleQueueUpgrade(QueueLevel());
    // The queue keeps its own capacity, so it has to be told, and only once the new level is
    // saved.
    queue.SetCapacity(CurrentQueueSize());
    analytics.QueueUpgraded();
    OnQueueUpgrade.Raise();
    AnnounceProduction();
}

// Raises the upgrade events though no level was bought, so that listeners read everything again.
// Entering another bonus interval this way pays no hard currency, as only UpgradeIncome does that.
void MapAttractionModel::RefreshValues(bool prestigeApplied)
{
    queue.SetCapacity(CurrentQueueSize());
    UpdateBonusInterval();
    if (prestigeApplied && IsEntityBuilt())
        OnAttractionBuilt.Raise();
    OnIncomeUpgrade.Raise();
    OnCapacityUpgrade.Raise();
    OnQueueUpgrade.Raise();
    AnnounceProduction();
}

void MapAttractionModel::UpdateBonusInterval()
{
    const LevelBonusInterval interval = balance.GetLevelBonusInterval(IncomeLevel());
    // Stops here while the level stays within its interval, so listeners hear of an interval on
    // entering it and not at each level.
    if (interval == bonusLevelInterval)
        return;
    bonusLevelInterval = interval;
    nextLevelBonus = balance.GetLevelBonus(interval.NextBonusLevel);
    OnBonusLevelReached.Raise();
}

void MapAttractionModel::AnnounceProduction()
{
    // Raised on the stats, whose event the constructor passes on as OnProductionChange, so
    // listeners of either one are told.
    productionStats.OnProductionChanged.Raise();
}

IRoundRunner& MapAttractionModel::RoundRunner()
{
    return roundRunner;
}

IProductionStats& MapAttractionModel::Stats()
{
    return productionStats;
}

WorkstationId MapAttractionModel::Id() const
{
    return balance.Id();
}

MapId MapAttractionModel::CurrentMap() const
{
    return gameData.Id;
}

MapId MapAttractionModel::MinimumPrestige() const
{
    return balance.MinimumPrestige();
}

bool MapAttractionModel::IsEntityBuilt() const
{
    return productionStats.IsEntityBuilt();
}

float MapAttractionModel::RoundDuration() const
{
    return productionStats.RoundDuration();
}

int MapAttractionModel::BonusLevelHardCurrencyReward() const
{
    return balance.BonusLevelHardCurrencyReward();
}

// A new balance may lower a maximum. The saved level stays, in case a later one raises it again.
int MapAttractionModel::IncomeLevel() const
{
    // With 120 saved and a maximum of 100 this gives 100; should the maximum rise to 150, it gives
    // 120 again.
    return std::min(data.IncomeLevel, MaxIncomeLevel());
}

int MapAttractionModel::CapacityLevel() const
{
    return std::min(data.CapacityLevel, MaxCapacityLevel());
}

int MapAttractionModel::QueueLevel() const
{
    return std::min(data.QueueLevel, MaxQueueLevel());
}

int MapAttractionModel::MaxIncomeLevel() const
{
    return balance.MaxLevel();
}

int MapAttractionModel::MaxCapacityLevel() const
{
    return balance.MaxCapacityLevel();
}

int MapAttractionModel::MaxQueueLevel() const
{
    return balance.MaxQueueLevel();
}

Number MapAttractionModel::BuildCost() const
{
    return balance.BuildCost();
}

Number MapAttractionModel::IncomeUpgradeCost() const
{
    // The price is looked up by the level being left, so UpgradeIncome has to pay before it raises
    // the level.
    return balance.GetUpgradeCost(IncomeLevel());
}

Number MapAttractionModel::CapacityUpgradeCost() const
{
    return balance.GetCapacityUpgradeCost(CapacityLevel());
}

Number MapAttractionModel::QueueUpgradeCost() const
{
    return balance.GetQueueUpgradeCost(QueueLevel());
}

Number MapAttractionModel::CurrentIncome() const
{
    return productionStats.CurrentIncome();
}

int MapAttractionModel::CurrentCapacity() const
{
    return productionStats.CurrentCapacity();
}

int MapAttractionModel::CurrentQueueSize() const
{
    return productionStats.CurrentQueueSize();
}

Number MapAttractionModel::CurrentProductionPerSecond() const
{
    return productionStats.CurrentProductionPerSecond();
}

Number MapAttractionModel::NextIncome() const
{
    // At the highest level the next income equals the current level's: with a maximum of 100,
    // min(101, 100) is 100. A venue not yet built, at level 0, shows the income of level 1.
    return productionStats.IncomeAt(std::min(IncomeLevel() + 1, MaxIncomeLevel()));
}

int MapAttractionModel::NextCapacity() const
{
    return balance.GetCapacityCount(std::min(CapacityLevel() + 1, MaxCapacityLevel()));
}

int MapAttractionModel::NextQueueSize() const
{
    return balance.GetQueueSize(std::min(QueueLevel() + 1, MaxQueueLevel()));
}

}
