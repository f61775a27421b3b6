/*
 * Spawns, tracks and disposes the guests of one city. Both public spawn calls meet in Spawn, which
 * initializes the guest, stores it with a subscription that takes it out again on its disposal,
 * and then announces it. Ordinary and express guests lie in separate lists, and only the first is
 * measured against the cap. The opening wave runs as a coroutine that fills the entrance queues,
 * then the built venues, then the paths, so places under the cap go in that order.
 */
#include "city/guests/guest_generator_model.h"

#include "city/entrance/entrance.h"
#include "city/entrance/entrance_queue_model.h"
#include "city/guests/guest_interactable.h"
#include "city/map/map_data.h"
#include "city/map/map_entities.h"
#include "city/rounds/round_runner.h"
#include "city/venues/attraction.h"
#include "economy/boosts/timed_boost_handler.h"

#include <algorithm>
#include <cmath>

namespace Fennowick
{

namespace
{

constexpr int MAX_GUESTS_PER_FRAME = 20;

}

GuestGeneratorModel::GuestGeneratorModel(MapId mapId, MapScoreModel& scoreModel,
                                         const MapGuestSettingsData& mapGuestSettings,
                                         const GuestSpawnSettings& guestSpawnSettings, const MapModifiers& modifiers,
                                         const MapEntities& mapEntities, const GuestModelFactory& guestFactory,
                                         ICoroutineRunner& runner, ITimeProvider& timeProvider,
                                         IRandomProvider& randomProvider)
    : maxGuests(mapGuestSettings.MaxGuests), guestSpawnSettings(guestSpawnSettings), mapEntities(mapEntities),
      guestFactory(guestFactory), randomProvider(randomProvider),
      guestRateBoost(MakeOwned<LocalTimedBoostHandler>(modifiers.GuestRateBoost, mapId)),
      guestGenerationStrategy(MakeOwned<ScoreBasedGuestGenerator>(
          *this, runner, timeProvider, randomProvider, mapGuestSettings, scoreModel, mapEntities, *guestRateBoost)),
      guestSpawnRoutine(runner)
{
}

// The wave and the strategy end before the lists are emptied, so that neither adds guests during
// the teardown.
void GuestGeneratorModel::WhenDisposed()
{
    guestSpawnRoutine.Stop();
    guestGenerationStrategy->Dispose();
    guestRateBoost->Dispose();
    // Disposing a guest raises OnDisposedSelf, whose subscriber erases the entry from this very
    // list. That is why the loop asks for the last entry anew each time instead of iterating, and
    // why it ends.
    for (std::vector<Entry>* group : {&guests, &expressGuests})
        while (!group->empty())
            group->back().Guest->Dispose();
    OnDisposed.Raise();
}

// A snapshot of the moment: later guests are heard of through OnGuestGenerated.
std::vector<Handle<IGuestModel>> GuestGeneratorModel::Guests() const
{
    std::vector<Handle<IGuestModel>> handles;
    for (const Entry& entry : guests)
        handles.emplace_back(entry.Guest.Get());
    return handles;
}

IGuestModel* GuestGeneratorModel::TrySpawnGuest(GuestInitializeState state, Vector3 position)
{
    // With a cap of 50, the call at 49 guests still spawns and the call at 50 returns null.
    return std::ssize(guests) < maxGuests ? &Spawn(guests, state, position) : nullptr;
}

IGuestModel& GuestGeneratorModel::SpawnExpressGuest(GuestInitializeState state, Vector3 position)
{
    return Spawn(expressGuests, state, position);
}

IGuestModel& GuestGeneratorModel::Spawn(std::vector<Entry>& group, GuestInitializeState state, Vector3 position)
{
    Owned<IGuestModel> owned = guestFactory.Create(mapEntities);
    IGuestModel& guest = *owned;
    // The guest takes its first decision before it is in the list, so Guests() does not show it
    // yet.
    guest.Initialize(state, position);

    const auto remove = [&group](IGuestModel& gone) {
        // Expects the guest to be in the group it was spawned into; the search compares addresses,
        // not ids.
        group.erase(std::ranges::find(group, &gone, [](const Entry& entry) { return entry.Guest.Get(); }));
    };
    // From here the list owns the guest. Listeners of the event below already find it there.
    group.push_back({std::move(owned), guest.OnDisposedSelf.Subscribe(remove)});
    OnGuestGenerated.Raise(guest);
    return guest;
}

void GuestGeneratorModel::SpawnInitialGuestWave()
{
    guestSpawnRoutine.Start(InitialWave());
}

Routine GuestGeneratorModel::InitialWave()
{
    // The queues are filled before the first yield, ahead of any walker.
    FillEntrance();
    int seats = 0;
    for (IMapAttractionModel* venue : mapEntities.Attractions)
        if (venue->IsEntityBuilt())
        {
            FillAttraction(*venue);
            // Seats count in full even if the cap kept some guests out.
            seats += venue->CurrentCapacity();
        }
    co_yield NextFrame();

    // At 1.5 walkers per seat, 40 seats give 60 walkers. A fraction rounds up: 3 seats give 4.5,
    // and the loop runs for 0 to 4, which makes five.
    const float walkers = guestSpawnSettings.MapCapacityPercentage * static_cast<float>(seats);
    for (int i = 0; static_cast<float>(i) < walkers; ++i)
    {
        // Also true for the first walker, so 60 walkers come in three batches, each after a
        // frame's wait.
        if (i % MAX_GUESTS_PER_FRAME == 0)
            co_yield NextFrame();
        // The position is left empty because a guest with RandomLocation picks its own.
        TrySpawnGuest(GuestInitializeState::RandomLocation, {});
    }
}

void GuestGeneratorModel::FillEntrance()
{
    for (const auto& queue : mapEntities.Entrance->Queues())
    {
        if (!queue->IsBuilt)
            continue;

        const int count = randomProvider.Range(guestSpawnSettings.MinGuestsPerEntranceQueue,
                                               guestSpawnSettings.MaxGuestsPerEntranceQueue + 1);
        for (int spot = 0; spot < count; ++spot)
        {
            IGuestModel* guest = TrySpawnGuest(GuestInitializeState::QueueEntrance, queue->GetPositionInQueue(spot));
            // At the cap, the rest of this queue would fail too.
            if (guest == nullptr)
                break;
            queue->BookSlot();
            queue->Enqueue(*guest, true);
        }
    }
}

void GuestGeneratorModel::FillAttraction(IMapAttractionModel& venue)
{
    // The smaller of seats and queue places, so no more guests are placed than the queue holds
    // while the percentage is at most 1.
    const auto room = static_cast<float>(std::min(venue.CurrentCapacity(), venue.CurrentQueueSize()));
    // A room of 5 at 0.5 gives 2.5 and so 2 guests; a room of 7 gives 3.5 and so 4.
    const auto count =
        static_cast<int>(std::lrint(room * guestSpawnSettings.AttractionCapacityPercentage)); // halves to even

    IGuestInteractable& door = venue.GuestInteractionManager();
    for (int spot = 0; spot < count; ++spot)
    {
        // The first round waits for the last of them.
        venue.RoundRunner().Enabled = spot == count - 1;
        if (IGuestModel* guest = TrySpawnGuest(GuestInitializeState::QueueAttraction, door.GetPositionInQueue(spot)))
            door.ForceInteract(*guest);
    }
    venue.RoundRunner().Enabled = true;
}

}
