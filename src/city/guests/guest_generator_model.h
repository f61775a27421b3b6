/*
 * Holds the guests of one city and the three ways they come in: single spawns asked for by
 * callers, the opening wave, and a strategy that is started and stopped from outside. The strategy
 * is built with a reference to this model and also supplies the guest rate. Disposal ends the wave
 * and the strategy before the guests.
 */
#pragma once

#include "city/guests/guest_generator.h"
#include "city/guests/guest_model_factory.h"
#include "city/guests/guest_settings.h"
#include "city/guests/score_based_guest_generator.h"
#include "economy/ids/map_id.h"

#include <vector>

namespace Fennowick
{

struct MapModifiers;

/// Creates and owns the guests of one city, keeps their number under the cap, and fills the city when it opens.
class GuestGeneratorModel final : public IGuestGeneratorModel
{
public:
    GuestGeneratorModel(MapId mapId, MapScoreModel& scoreModel, const MapGuestSettingsData& mapGuestSettings,
                        const GuestSpawnSettings& guestSpawnSettings, const MapModifiers& modifiers,
                        const MapEntities& mapEntities, const GuestModelFactory& guestFactory, ICoroutineRunner& runner,
                        ITimeProvider& timeProvider, IRandomProvider& randomProvider);

    float GuestRatePerMinute() const override { return guestGenerationStrategy->GuestRatePerMinute(); }
    std::vector<Handle<IGuestModel>> Guests() const override;
    IGuestModel* TrySpawnGuest(GuestInitializeState state, Vector3 position) override;
    IGuestModel& SpawnExpressGuest(GuestInitializeState state, Vector3 position) override;

    /// Fills the open queues inside the call, and the paths over the next few frames.
    void SpawnInitialGuestWave();
    void StartGuestSpawningRoutine() { guestGenerationStrategy->Start(); }
    void StopGuestGeneration() { guestGenerationStrategy->Stop(); }

private:
    // Ties a guest to the subscription that waits for its disposal, so erasing the entry drops
    // both. Removal is declared last and is therefore destroyed first, before the guest whose
    // event it hangs on.
    struct Entry
    {
        Owned<IGuestModel> Guest;
        Subscription Removal;
    };

    void WhenDisposed() override;
    IGuestModel& Spawn(std::vector<Entry>& group, GuestInitializeState state, Vector3 position);

    Routine InitialWave();
    void FillEntrance();
    void FillAttraction(IMapAttractionModel& venue);

    // Limits the list of ordinary guests alone.
    int maxGuests;
    GuestSpawnSettings guestSpawnSettings;
    // Held by reference, so it must outlive this model.
    const MapEntities& mapEntities;
    GuestModelFactory guestFactory;
    IRandomProvider& randomProvider;
    std::vector<Entry> guests;
    std::vector<Entry> expressGuests;
    // Must stay declared before the strategy, whose constructor receives it: members are
    // initialized in this order.
    Owned<ILocalTimedBoostHandler> guestRateBoost;
    Owned<ScoreBasedGuestGenerator> guestGenerationStrategy;
    UniqueCoroutine guestSpawnRoutine;
};

}
