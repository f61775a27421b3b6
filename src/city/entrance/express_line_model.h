#pragma once

#include "city/guests/guest.h"
#include "city/queues/line_model.h"

#include <map>

namespace Fennowick
{

/// The way past the entrance queues: a guest just walks it to its end.
class ExpressLineModel final : public BaseLineModel
{
public:
    Event<IGuestModel&> OnEntityReached;

    void Transport(IGuestModel& guest)
    {
        arrivals[guest.Id()] = guest.OnQueueDestinationReached.Subscribe([this, &guest] { HandleArrival(guest); });
        guest.FollowPath(path.Points(), 0);
    }

private:
    void HandleArrival(IGuestModel& guest)
    {
        arrivals.erase(guest.Id());
        OnEntityReached.Raise(guest);
    }

    /// By guest id.
    std::map<int, Subscription> arrivals;
};

}
