#pragma once

#include "city/guests/guest_generator.h"
#include "foundation/providers/random_provider.h"
#include "foundation/timers/unique_coroutine.h"

namespace Fennowick
{

/// The passengers of one bus. They step off in threes and head for the entrance, however full the city is.
class GuestsTransportModel : public Disposable
{
public:
    /// The last passenger is out. Not raised when the bus or its city ends first.
    Event<> OnSpawnComplete;

    GuestsTransportModel(int guestSpawnCount, ICoroutineRunner& runner, IGuestGeneratorModel& guestGenerator,
                         IRandomProvider& random);

    /// The corners of the box in which the guests appear.
    void SetDisembarkPoints(Vector3 min, Vector3 max);
    void SpawnGuests();

private:
    void WhenDisposed() override { spawnRoutine.Stop(); }
    Routine Disembark();

    int guestSpawnCount;
    Handle<IGuestGeneratorModel> guestGenerator;
    IRandomProvider& random;
    Vector3 disembarkPositionMin{};
    Vector3 disembarkPositionMax{};
    UniqueCoroutine spawnRoutine;
};

}
