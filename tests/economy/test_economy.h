/*
 * Common ground for the economy tests: a save, its wallets, a boost manager and a production
 * total, wired to one another. Members are built in the order they are declared and take
 * references to earlier ones, so reordering them breaks construction. A test changes the fixed
 * sources or the boosts and reads the effect from the wallets or from the production total.
 */
#pragma once

#include "economy/boosts/timed_boost_manager.h"
#include "economy/production/currency_generation_info.h"
#include "economy/wallets/player_data.h"
#include "economy/wallets/wallets_manager.h"
#include "engine/core/clock.h"
#include "foundation/timers/coroutine_runner.h"
#include "support/engine_test.h"

namespace Fennowick
{
inline double Plain(Number number)
{
    return static_cast<double>(number);
}

/// A venue or entrance whose production the test sets.
struct FixedProduction final : IProductionStats
{
    explicit FixedProduction(double perSecond) : PerSecond(perSecond) {}

    bool CanGenerate() const override { return true; }
    Number CurrentIncome() const override { return {}; }
    Number CurrentIncomeNoBoost() const override { return {}; }
    // Only this value feels the boost: with PerSecond 20 and Boost 2 it is 40, while the one
    // without boost stays 20. Setting either field announces nothing.
    Number CurrentProductionPerSecond() const override { return Number(PerSecond * Boost); }
    Number CurrentProductionPerSecondNoBoost() const override { return Number(PerSecond); }

    double PerSecond;
    double Boost = 1;
};

/// A new save's wallets and boosts, and a first city that produces 2 a second.
class EconomyTest : public EngineTest
{
protected:
    double Money(MapId city = MapId::Map0) { return Plain(wallets.GetSoftCurrencyWallet(city).Current()); }

    /// Time passes on the wall clock while no frame runs.
    static void StayAway(double seconds)
    {
        // Whole milliseconds only, so 1.2345 seconds moves the clock by 1234 ms.
        WallClock::FollowFramesFrom(WallClock::UtcNow() +
                                    std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000)));
    }

    PlayerData player;
    WalletsManager wallets{player};
    HardCurrencyWallet& gems = wallets.HardCurrencyWallet();
    TimedBoostManagerData savedBoosts;
    TimedBoostManager boosts{savedBoosts, CoroutineRunner::Instance()};
    IWorkstationTimedBoostProvider& income = boosts.IncomeBoost();
    FixedProduction venue{2}, entrance{0};
    TestIncomeGenerationSettings fullProduction;
    CurrencyGenerationInfo production{MapId::Map0, wallets, {&venue}, entrance, income, fullProduction};
};
}
