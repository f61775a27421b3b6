/*
 * Declares the exit as a destination like any other, so that guests can walk to it by the same
 * code.
 */
#pragma once

#include "city/guests/guest_interactable.h"

namespace Fennowick
{

/// A point where guests leave the city for good.
class MapExitModel final : public IGuestInteractable
{
public:
    explicit MapExitModel(Vector3 position) : position(position) {}

    Vector3 InteractionPosition() const override { return position; }
    Vector3 FirstQueueSlotPosition() const override;
    // Never closes, so a leaving guest is not sent roaming halfway by ContinuePartialPath.
    bool IsAvailableToEnter() const override { return true; }
    /// Disposes the guest.
    GuestInteractionResult Interact(IGuestModel& guest) override;
    GuestInteractionResult ForceInteract(IGuestModel& guest) override;
    Vector3 GetPositionInQueue(int positionIndex) const override;

private:
    Vector3 position;
};

}
