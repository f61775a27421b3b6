#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{

class IGuestModel;

/// What happened when a guest reached its destination.
enum class GuestInteractionResult
{
    Failed = 0,         // the venue's queue was full, and the player can still lengthen it
    FailedEntrance = 1, // the booked entrance queue was full
    Success = 2,
    FailedMaxed = 3, // the venue's queue was full at its highest level
    Roam = 4,
    QueueFullMovement = 5, // the guest has stepped aside from a full queue
    Exit = 6,
};

/// A place that a guest walks to and then interacts with: the entrance, a venue, an exit or a point to roam to.
class IGuestInteractable
{
public:
    Event<IGuestInteractable&, GuestInteractionResult> OnGuestInteracted;

    virtual ~IGuestInteractable() = default;

    virtual Vector3 InteractionPosition() const = 0;
    virtual Vector3 FirstQueueSlotPosition() const = 0;
    virtual bool IsAvailableToEnter() const = 0;
    virtual GuestInteractionResult Interact(IGuestModel& guest) = 0;
    /// Takes in a guest who has already been placed in the queue, as when a city opens. Such a guest pays nothing.
    virtual GuestInteractionResult ForceInteract(IGuestModel& guest) = 0;
    virtual Vector3 GetPositionInQueue(int positionIndex) const = 0;

protected:
    GuestInteractionResult Announce(GuestInteractionResult result)
    {
        OnGuestInteracted.Raise(*this, result);
        return result;
    }
};

}
