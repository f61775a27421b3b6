#pragma once

#include "city/guests/guest_generator.h"
#include "economy/balance/balance_data.h"
#include "foundation/providers/random_provider.h"
#include "foundation/providers/time_provider.h"
#include "foundation/timers/unique_coroutine.h"

namespace Fennowick
{

class ILocalTimedBoostHandler;
class MapScoreModel;
struct MapEntities;

/// The guest rate that a city's score earns, before boosts.
class ScoreBasedGuestRateCalculator final : public IGuestRate
{
public:
    ScoreBasedGuestRateCalculator(const MapGuestSettingsData& settings, const MapScoreModel& scoreModel);

    float GuestRatePerMinute() const override;

private:
    MapGuestSettingsData settings;
    const MapScoreModel& scoreModel;
};

/// Sends a steady stream of guests to the entrance, at a pace that follows the city's score and its guest-rate boosts.
class ScoreBasedGuestGenerator : public Disposable, public IGuestRate
{
public:
    ScoreBasedGuestGenerator(IGuestGeneratorModel& guestGenerator, ICoroutineRunner& runner,
                             ITimeProvider& timeProvider, IRandomProvider& random, const MapGuestSettingsData& settings,
                             MapScoreModel& scoreModel, const MapEntities& mapEntities,
                             ILocalTimedBoostHandler& guestRateModifier);

    float GuestRatePerMinute() const override { return guestRatePerMinute; }

    /// The first guest is due at once.
    void Start();
    void Stop();

private:
    void WhenDisposed() override { Stop(); }
    void EvaluateGuestRate();
    Routine Spawn();

    IGuestGeneratorModel& guestGenerator;
    ITimeProvider& timeProvider;
    IRandomProvider& random;
    const MapEntities& mapEntities;
    ILocalTimedBoostHandler& guestRateModifier;
    ScoreBasedGuestRateCalculator guestRateCalculator;
    float guestRatePerMinute = 0;
    UniqueCoroutine spawnRoutine;
};

}
