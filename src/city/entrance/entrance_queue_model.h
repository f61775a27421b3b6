#pragma once

#include "city/guests/guest.h"
#include "city/queues/queue_model.h"

namespace Fennowick
{

/// One lane of the entrance. Guests book it from afar, so that newcomers spread over the lanes, but a booking keeps no
/// place: whoever arrives first gets in line.
class EntranceQueueModel final : public QueueModel<IGuestModel>
{
public:
    static constexpr int QUEUE_CAPACITY = 10;
    static constexpr float QUEUE_ENTITY_RADIUS = 1;

    /// Whether the lane is open.
    bool IsBuilt = false;
    /// Where its round timer is shown.
    Handle<Node> TimerPivot;

    EntranceQueueModel() : QueueModel(QUEUE_ENTITY_RADIUS) { SetCapacity(QUEUE_CAPACITY); }

    /// Members and bookings.
    int Count() const override { return QueueModel::Count() + bookedCount; }
    void BookSlot() { ++bookedCount; }
    void UnbookSlot() { --bookedCount; }

    /// The caller has booked first; joining uses the booking up.
    bool Enqueue(IGuestModel& guest, bool forceDestinationReached) override
    {
        if (!QueueModel::Enqueue(guest, forceDestinationReached))
            return false;
        UnbookSlot();
        return true;
    }

private:
    void WhenDisposed() override
    {
        QueueModel::WhenDisposed();
        bookedCount = 0;
    }

    int bookedCount = 0;
};

}
