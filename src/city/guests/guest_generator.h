#pragma once

#include "city/guests/guest.h"

#include <vector>

namespace Fennowick
{

class IGuestRate
{
public:
    virtual float GuestRatePerMinute() const = 0;

protected:
    ~IGuestRate() = default;
};

/// Where the guests of a city come from. It owns them all.
class IGuestGeneratorModel : public Disposable, public IGuestRate
{
public:
    /// Raised after the last guest has been disposed.
    Event<> OnDisposed;
    /// The guest has already taken its first decision.
    Event<IGuestModel&> OnGuestGenerated;

    /// The ordinary guests, without those that buses brought.
    virtual std::vector<Handle<IGuestModel>> Guests() const = 0;
    /// Null when the city is at its cap.
    virtual IGuestModel* TrySpawnGuest(GuestInitializeState state, Vector3 position) = 0;
    /// A guest who does not count against the cap.
    virtual IGuestModel& SpawnExpressGuest(GuestInitializeState state, Vector3 position) = 0;
};

}
