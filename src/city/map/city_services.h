#pragma once

#include "city/generators/timed_generator_settings.h"
#include "economy/production/income_generation_settings.h"
#include "foundation/providers/random_provider.h"
#include "foundation/providers/time_provider.h"

namespace Fennowick
{

class ICityAnalytics;
class IGameBalance;
class ITimedBoostProvider;
class IWalletsProvider;

/// What the models of a city use of the loaded save. All of it outlives every city.
struct CityServices
{
    IGameBalance& Balance;
    IWalletsProvider& Wallets;
    ITimedBoostProvider& GuestMoveSpeedBoosts;
    ICityAnalytics& Analytics;
    /// Runs the rounds, the seating and the bottleneck timer.
    ICoroutineRunner& SessionRunner;
    IIncomeGenerationSettings& IncomeSettings;
    ITimedGeneratorSettings& GeneratorSettings;
    ITimeProvider& Clock = TimeProvider::Instance();
    IRandomProvider& Dice = RandomProvider::Instance();
};

}
