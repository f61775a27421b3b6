#pragma once

#include "city/entrance/express_line_model.h"
#include "city/guests/guest_interactable.h"
#include "foundation/providers/random_provider.h"

#include <map>
#include <set>
#include <vector>

namespace Fennowick
{

class EntranceQueueModel;
class IMapEntranceModel;

/// The entrance as a guest's destination. It owns the lanes and the express line, and remembers who is booked where.
/// Every guest has its own place to walk to, so the operations that assume a single queue throw.
class EntranceGuestInteractionManager final : public Disposable, public IGuestInteractable
{
public:
    /// A guest without a retry left was turned away.
    Event<> OnBottleneckDetected;
    Event<EntranceQueueModel&> OnQueueCreated;
    Event<IGuestModel&> OnEntityReachedExpressLine;

    EntranceGuestInteractionManager(IMapEntranceModel& entranceModel, IRandomProvider& random);

    const std::vector<EntranceQueueModel*>& EntranceQueues() const { return entranceQueues; }
    void SetQueuesWaypoints(const std::vector<Waypoints>& queueWaypoints);
    void SetExpressLineWaypoints(const Waypoints& waypoints) { expressLine.SetWaypoints(waypoints); }

    /// Books the shortest open lane; ties are broken at random.
    void BookEntity(const IMoveableEntity& entity);
    void BookExpressEntity(const IMoveableEntity& entity);
    /// False when the entity had no lane booked.
    bool UnbookEntity(const IMoveableEntity& entity);
    Vector3 GetInteractionPosition(const IMoveableEntity& entity) const;
    Vector3 GetExpressInteractionPosition() const { return expressLine.EntrancePosition(); }

    bool IsAvailableToEnter() const override;
    /// A guest who is turned away keeps the booking.
    GuestInteractionResult Interact(IGuestModel& guest) override;

    Vector3 InteractionPosition() const override;
    Vector3 FirstQueueSlotPosition() const override;
    Vector3 GetPositionInQueue(int positionIndex) const override;
    GuestInteractionResult ForceInteract(IGuestModel& guest) override;

private:
    void WhenDisposed() override;
    void EvaluateQueuesBuiltStatus();

    const IMapEntranceModel& entranceModel;
    IRandomProvider& random;
    std::vector<EntranceQueueModel*> entranceQueues;
    ExpressLineModel expressLine;
    // The keys are only compared, never followed.
    std::map<const IMoveableEntity*, EntranceQueueModel*> entitiesBook;
    std::set<const IMoveableEntity*> expressEntitiesBook;
};

}
