/*
 * Turns the city's score and boosts into a guest rate and spawns guests at that pace. Score and
 * boost events refresh a stored rate, and a coroutine compares it each frame with the time since
 * the last guest. Start and Stop control only the coroutine; the rate stays current either way.
 */
#include "city/guests/score_based_guest_generator.h"

#include "city/map/map_entities.h"
#include "city/map/map_score_model.h"
#include "economy/boosts/timed_boost_handler.h"
#include "foundation/collections/list_extensions.h"

#include <optional>

namespace Fennowick
{

ScoreBasedGuestRateCalculator::ScoreBasedGuestRateCalculator(const MapGuestSettingsData& settings,
                                                             const MapScoreModel& scoreModel)
    : settings(settings), scoreModel(scoreModel)
{
}

float ScoreBasedGuestRateCalculator::GuestRatePerMinute() const
{
    // A straight line from GuestRateMin at score 0 to GuestRateMax at MaxScore, which must not be
    // zero. With rates 2 to 12 and a MaxScore of 100, a score of 50 gives 7.
    const float perPoint =
        static_cast<float>(settings.GuestRateMax - settings.GuestRateMin) / static_cast<float>(settings.MaxScore);
    return static_cast<float>(settings.GuestRateMin) + perPoint * static_cast<float>(scoreModel.Score());
}

ScoreBasedGuestGenerator::ScoreBasedGuestGenerator(IGuestGeneratorModel& guestGenerator, ICoroutineRunner& runner,
                                                   ITimeProvider& timeProvider, IRandomProvider& random,
                                                   const MapGuestSettingsData& settings, MapScoreModel& scoreModel,
                                                   const MapEntities& mapEntities,
                                                   ILocalTimedBoostHandler& guestRateModifier)
    : guestGenerator(guestGenerator), timeProvider(timeProvider), random(random), mapEntities(mapEntities),
      guestRateModifier(guestRateModifier), guestRateCalculator(settings, scoreModel), spawnRoutine(runner)
{
    subscriptions += scoreModel.OnScoreChanged.Subscribe([this] { EvaluateGuestRate(); });
    subscriptions += guestRateModifier.OnBoostActivated.Subscribe([this] { EvaluateGuestRate(); });
    subscriptions += guestRateModifier.OnBoostExpired.Subscribe([this] { EvaluateGuestRate(); });
    // The events report only changes, so the first rate has to be worked out here.
    EvaluateGuestRate();
}

void ScoreBasedGuestGenerator::Start()
{
    spawnRoutine.Start(Spawn());
}

void ScoreBasedGuestGenerator::Stop()
{
    spawnRoutine.Stop();
}

void ScoreBasedGuestGenerator::EvaluateGuestRate()
{
    guestRatePerMinute = guestRateCalculator.GuestRatePerMinute() * guestRateModifier.TotalMultiplier();
}

Routine ScoreBasedGuestGenerator::Spawn()
{
    std::optional<double> lastSpawnTime;
    for (;;)
    {
        // The rate is read every frame, so a new one applies to the guest who is already on the way.
        const double now = timeProvider.Time();
        // A rate of zero pauses the stream and is tested before the division. At 30 guests a
        // minute the gap is 2 seconds.
        const bool due = guestRatePerMinute > 0 && (!lastSpawnTime || now >= *lastSpawnTime + 60 / guestRatePerMinute);
        // A refused guest leaves lastSpawnTime alone, so the next frame tries again. Once one gets
        // in, the gap counts from that moment, so no backlog bursts out.
        if (due && guestGenerator.TrySpawnGuest(GuestInitializeState::Entrance,
                                                IListExtensions::Random(mapEntities.GuestSpawnPositions, random)))
            lastSpawnTime = now;
        co_yield NextFrame();
    }
}

}
