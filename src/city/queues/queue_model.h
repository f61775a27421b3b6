#pragma once

#include "city/queues/line_model.h"
#include "city/queues/queueable_entity.h"

#include <algorithm>
#include <vector>

namespace Fennowick
{

/// A first-in first-out line whose members walk to their spots, report when they stand there, and move up when the
/// front leaves. `TEntity` is an `IQueueableEntity` that handles can watch; the queue never owns one. A listener may
/// call back into the queue: an arrival can start a round that takes the arriving member out again.
template <typename TEntity>
class QueueModel : public Disposable, public ILineModel
{
public:
    Event<int> OnCapacityChange;
    /// A member has arrived at a spot, for the first time or after moving up.
    Event<> OnEntityReady;

    explicit QueueModel(float entityRadius) : path(entityRadius) {}

    virtual int Count() const { return MemberCount(); }
    bool HasSlots() const { return Count() < capacity; }
    int Capacity() const { return capacity; }
    float Spacing() const { return path.Spacing(); }

    int EntitiesReady() const
    {
        return static_cast<int>(std::ranges::count_if(members, [](const EnqueuedEntity& member) {
            return member.Entity && member.Entity->HasReachedDestination();
        }));
    }

    /// The members, front first.
    std::vector<Handle<TEntity>> Entities() const
    {
        std::vector<Handle<TEntity>> entities;
        for (const EnqueuedEntity& member : members)
            entities.push_back(member.Entity);
        return entities;
    }

    /// Members beyond a lowered capacity stay.
    void SetCapacity(int value)
    {
        capacity = value;
        OnCapacityChange.Raise(value);
    }

    /// False when the queue is full. A forced member has already been placed at its spot by the caller.
    virtual bool Enqueue(TEntity& entity, bool forceDestinationReached)
    {
        const int index = MemberCount();
        if (index >= capacity)
            return false;

        auto arrive = [this](IQueueableEntity& arrived) { HandleArrival(arrived); };
        members.push_back({Handle<TEntity>(&entity), forceDestinationReached ? index : QueuePath::FROM_OUTSIDE, false,
                           entity.OnQueueDestinationReached.Subscribe(arrive)});
        entity.OnEnterQueue();

        if (forceDestinationReached || entity.HasReachedDestination())
            HandleArrival(entity);
        else
            MoveEntity(index);
        return true;
    }

    /// Takes members from the front, arrived or not: readiness only limits how many leave.
    std::vector<Handle<TEntity>> DequeueEntities(int entityCount, bool repositionRemainingEntities)
    {
        const int count = std::clamp(entityCount, 0, EntitiesReady());
        std::vector<Handle<TEntity>> leaving;
        for (int index = 0; index < count; ++index)
            leaving.push_back(members[index].Entity);
        members.erase(members.begin(), members.begin() + count);

        std::erase_if(leaving, [](const Handle<TEntity>& entity) { return !entity; });
        for (const auto& entity : leaving)
            entity->OnLeaveQueue();
        if (repositionRemainingEntities)
            RepositionRemainingEntitiesInQueue();
        return leaving;
    }

    /// Members that are still walking are sent on when they arrive.
    void RepositionRemainingEntitiesInQueue()
    {
        for (int index = 0; index < MemberCount(); ++index)
            if (!members[index].Moving)
                MoveEntity(index);
    }

    QueueWaypointOffset GetOffsetInQueueByDistance(float distance) const { return path.GetOffsetByDistance(distance); }
    Vector3 GetPositionInQueue(int spot) const { return path.GetPositionInQueue(spot); }

    bool PathValid() const override { return path.WaypointsValid(); }
    Vector3 EntrancePosition() const override { return path.TailPosition(); }
    Vector3 ExitPosition() const override { return path.HeadPosition(); }

    void SetWaypoints(const Waypoints& waypoints) override
    {
        path.SetWaypoints(waypoints);
        for (EnqueuedEntity& member : members)
        {
            member.Moving = false;
            if (member.Entity)
                member.Entity->SetPosition(path.GetPath(member.CurrentPosition, member.CurrentPosition).front());
        }
        // Placing a member drops its walk. Without a new one it would never report the arrival that a round waits for.
        RepositionRemainingEntitiesInQueue();
    }

protected:
    void WhenDisposed() override { members.clear(); }

private:
    struct EnqueuedEntity
    {
        Handle<TEntity> Entity;
        int CurrentPosition; // the spot it was last sent to
        bool Moving;
        Subscription Arrival;
    };

    int MemberCount() const { return static_cast<int>(members.size()); }

    void HandleArrival(const IQueueableEntity& entity)
    {
        const auto member =
            std::ranges::find_if(members, [&](const EnqueuedEntity& m) { return m.Entity.Get() == &entity; });
        if (member == members.end())
            return;

        const int index = static_cast<int>(member - members.begin());
        if (member->CurrentPosition != index)
            MoveEntity(index);
        else
            member->Moving = false;
        OnEntityReady.Raise();
    }

    void MoveEntity(int index)
    {
        EnqueuedEntity& member = members[index];
        const int from = member.CurrentPosition;
        member.CurrentPosition = index;
        member.Moving = true;
        if (!member.Entity || !PathValid())
            return;
        // The entity takes its own copy of the walk before it can report anything back.
        path.GetPath(from, index, walk);
        member.Entity->FollowPath(walk, capacity - index);
    }

    QueuePath path;
    std::vector<Vector3> walk;
    std::vector<EnqueuedEntity> members;
    int capacity = 0;
};

}
