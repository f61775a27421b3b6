/*
 * Lets the passengers of a bus out in bursts, as a coroutine that draws a random position between
 * the two disembark points for each guest.
 */
#include "city/guests/guests_transport_model.h"

namespace Fennowick
{

namespace
{

constexpr int GUEST_SPAWN_BURST_SIZE = 3;
constexpr float SecondsBetweenBursts = 0.5f;

}

GuestsTransportModel::GuestsTransportModel(int guestSpawnCount, ICoroutineRunner& runner,
                                           IGuestGeneratorModel& guestGenerator, IRandomProvider& random)
    : guestSpawnCount(guestSpawnCount), guestGenerator(&guestGenerator), random(random), spawnRoutine(runner)
{
}

void GuestsTransportModel::SetDisembarkPoints(Vector3 min, Vector3 max)
{
    disembarkPositionMin = min;
    disembarkPositionMax = max;
}

void GuestsTransportModel::SpawnGuests()
{
    spawnRoutine.Start(Disembark());
}

// The wait follows guests 0, 3, 6 and so on: seven guests come as one, three and three, with a
// pause after each group. If the city goes first, the routine ends without raising
// OnSpawnComplete.
Routine GuestsTransportModel::Disembark()
{
    for (int i = 0; i < guestSpawnCount; ++i)
    {
        // Buses are pooled, so one can outlive its city.
        if (!guestGenerator)
            co_return;
        guestGenerator->SpawnExpressGuest(GuestInitializeState::Entrance,
                                          random.Range(disembarkPositionMin, disembarkPositionMax));
        if (i % GUEST_SPAWN_BURST_SIZE == 0)
            co_yield WaitForSeconds(SecondsBetweenBursts);
    }
    OnSpawnComplete.Raise();
}

}
