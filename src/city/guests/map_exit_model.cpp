/*
 * Ends a guest's visit on contact and refuses everything to do with queues, which an exit does not
 * have.
 */
#include "city/guests/map_exit_model.h"

#include "city/guests/guest.h"

namespace Fennowick
{

Vector3 MapExitModel::FirstQueueSlotPosition() const
{
    throw InvalidOperationError("Exit has no queue.");
}

GuestInteractionResult MapExitModel::Interact(IGuestModel& guest)
{
    // Comes first, so whatever Announce sets off meets a guest already disposed.
    guest.Dispose();
    return Announce(GuestInteractionResult::Exit);
}

GuestInteractionResult MapExitModel::ForceInteract(IGuestModel&)
{
    throw NotSupportedError("Exit has no queue.");
}

Vector3 MapExitModel::GetPositionInQueue(int) const
{
    throw NotSupportedError("Exit has no queue.");
}

}
