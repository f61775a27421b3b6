#pragma once

#include "city/guests/guest.h"
#include "city/guests/guest_interactable.h"
#include "city/guests/guest_settings.h"
#include "city/movement/agent_path.h"

namespace Fennowick
{

/// Decides where one guest goes next and finds the way there.
/// A path it returns is good until it computes the next one.
class IAIBehaviour
{
public:
    /// Raised after each decision of `OnDestinationReached`.
    Event<> OnPathUpdate;

    virtual ~IAIBehaviour() = default;

    /// Null until the first decision.
    virtual IGuestInteractable* Destination() const = 0;
    /// The current leg. A partial one is followed by `ContinuePartialPath`.
    virtual AgentPath PathToDestination() const = 0;
    virtual const AIData& Data() const = 0;

    virtual void OnDestinationReached(GuestInteractionResult result) = 0;
    virtual void Initialize(GuestInitializeState state) = 0;
    virtual void ContinuePartialPath() = 0;
    virtual void SetEntity(IMoveableEntity& entity) = 0;
    virtual AgentPath GetPathTo(Vector3 position) = 0;
    virtual Vector3 GetRandomMapPosition() = 0;
    virtual Vector3 GetValidPosition(Vector3 position) = 0;
    virtual void RetryEnterMap() = 0;
};

}
