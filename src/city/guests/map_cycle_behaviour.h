#pragma once

#include "city/guests/ai_behaviour.h"
#include "city/guests/weighted_attraction_picker.h"
#include "city/movement/nav_mesh.h"
#include "foundation/collections/range.h"

#include <functional>

namespace Fennowick
{

class EntranceGuestInteractionManager;

/// A guest's day: queue at the entrance, spend the tickets on venues, leave by an exit. Long walks are broken into legs
/// that end at random points near the route, so that guests spread out instead of marching in single file.
class MapCycleBehaviour final : public IAIBehaviour
{
public:
    MapCycleBehaviour(const MapEntities& entities, const Range<Vector3>& groundBounds, const GuestSettings& settings,
                      const INavMesh& navMesh, IRandomProvider& random);

    IGuestInteractable* Destination() const override { return destination; }
    AgentPath PathToDestination() const override { return AgentPath(path.Corners, path.Status); }
    const AIData& Data() const override { return data; }

    void OnDestinationReached(GuestInteractionResult result) override;
    void Initialize(GuestInitializeState state) override;
    void ContinuePartialPath() override;
    void SetEntity(IMoveableEntity& entity) override { self = &entity; }
    AgentPath GetPathTo(Vector3 position) override;
    Vector3 GetRandomMapPosition() override;
    Vector3 GetValidPosition(Vector3 position) override { return SamplePosition(position); }
    void RetryEnterMap() override;

private:
    /// A destination that is only a point on the ground.
    struct DummyInteractable final : IGuestInteractable
    {
        Vector3 Position{};
        std::function<GuestInteractionResult()> OnInteract;

        Vector3 InteractionPosition() const override { return Position; }
        Vector3 FirstQueueSlotPosition() const override { return {}; }
        bool IsAvailableToEnter() const override { return true; }
        GuestInteractionResult Interact(IGuestModel&) override { return OnInteract(); }
        GuestInteractionResult ForceInteract(IGuestModel&) override;
        Vector3 GetPositionInQueue(int) const override;
    };

    void DrawTickets();
    void EnterMap();
    void EnterMapExpress();
    void Advance();
    void MoveToAttraction(IGuestInteractable& next);
    void Roam();
    void OnQueueFull();
    void LeaveMap();

    Vector3 SamplePosition(Vector3 position) const;
    Vector3 GetRandomPosCloseTo(Vector3 position);
    Vector3 EntrancePosition() const;

    // Each of these replaces `path` by one that starts where the guest stands.
    void CalculatePath(Vector3 to);
    void CalculateLeg(Vector3 to);
    void CalculateDispersionPath(Vector3 to);

    const MapEntities& entities;
    EntranceGuestInteractionManager& entrance;
    GuestSettings settings;
    const INavMesh& navMesh;
    IRandomProvider& random;
    WeightedAttractionPicker attractionPicker;
    AIData data;
    Range<Vector3> groundBounds;
    float mapRadius;

    IMoveableEntity* self = nullptr;
    IGuestInteractable* destination = nullptr;
    DummyInteractable point;
    NavPath path;
    bool dispersionEnabled = true;
    bool express = false;
};

}
