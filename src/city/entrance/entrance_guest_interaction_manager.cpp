/*
 * Books guests into a lane or onto the express line and settles the booking when the guest
 * interacts. A guest must be booked before asking for a lane position or interacting. The book
 * kept here and the booking count inside the lane have to move together, since the count steers
 * later guests to the shortest lane. Lanes are created when their waypoints are set, but only
 * those within the entrance's queue level take new bookings.
 */
#include "city/entrance/entrance_guest_interaction_manager.h"

#include "city/entrance/entrance.h"
#include "city/entrance/entrance_queue_model.h"
#include "foundation/collections/list_extensions.h"

#include <algorithm>

namespace Fennowick
{

EntranceGuestInteractionManager::EntranceGuestInteractionManager(IMapEntranceModel& entranceModel,
                                                                 IRandomProvider& random)
    : entranceModel(entranceModel), random(random)
{
    // Subscribed before anyone else can be, so every other listener finds the new lane open.
    subscriptions += entranceModel.OnQueueUpgrade.Subscribe([this] { EvaluateQueuesBuiltStatus(); });
    subscriptions +=
        expressLine.OnEntityReached.Subscribe([this](IGuestModel& guest) { OnEntityReachedExpressLine.Raise(guest); });
}

void EntranceGuestInteractionManager::WhenDisposed()
{
    // The lanes are not told, as each one clears its own booking count when it is disposed.
    entitiesBook.clear();
    expressEntitiesBook.clear();
}

void EntranceGuestInteractionManager::SetQueuesWaypoints(const std::vector<Waypoints>& queueWaypoints)
{
    for (size_t i = 0; i < queueWaypoints.size(); ++i)
    {
        // Lanes are only ever added, and always at the end, so a second call moves the existing
        // ones and keeps their guests.
        const bool isNew = i == entranceQueues.size();
        if (isNew)
            entranceQueues.push_back(&Own<EntranceQueueModel>());
        entranceQueues[i]->SetWaypoints(queueWaypoints[i]);
        // Raised after the waypoints are set, so listeners get a lane that already has its path,
        // though it is still closed.
        if (isNew)
            OnQueueCreated.Raise(*entranceQueues[i]);
    }
    EvaluateQueuesBuiltStatus();
}

void EntranceGuestInteractionManager::EvaluateQueuesBuiltStatus()
{
    // Lanes open in index order: at queue level 2, lanes 0 and 1 are open and lane 2 stays closed.
    for (int i = 0; i < std::ssize(entranceQueues); ++i)
        entranceQueues[i]->IsBuilt = i < entranceModel.QueueLevel();
}

void EntranceGuestInteractionManager::BookEntity(const IMoveableEntity& entity)
{
    // The shuffle works on a copy, because the order of the lanes themselves decides which ones
    // are open.
    std::vector<EntranceQueueModel*> open = entranceQueues;
    std::erase_if(open, [](const EntranceQueueModel* queue) { return !queue->IsBuilt; });
    IListExtensions::Shuffle(open, random);
    EntranceQueueModel* shortest =
        EnumerableExtensions::MinBy(open, [](const EntranceQueueModel* queue) { return queue->Count(); });

    // The duplicate check comes before the slot is counted, so a second booking throws without
    // making the lane look longer.
    if (!entitiesBook.emplace(&entity, shortest).second)
        throw InvalidOperationError("Entity is already booked!");
    shortest->BookSlot();
}

void EntranceGuestInteractionManager::BookExpressEntity(const IMoveableEntity& entity)
{
    if (!expressEntitiesBook.insert(&entity).second)
        throw InvalidOperationError("Entity is already express booked!");
}

bool EntranceGuestInteractionManager::UnbookEntity(const IMoveableEntity& entity)
{
    const auto booking = entitiesBook.extract(&entity);
    if (booking)
        booking.mapped()->UnbookSlot();
    return !booking.empty();
}

Vector3 EntranceGuestInteractionManager::GetInteractionPosition(const IMoveableEntity& entity) const
{
    // Covers lane bookings only. Once the guest has joined the line the booking is gone, and this
    // throws.
    const auto booking = entitiesBook.find(&entity);
    if (booking == entitiesBook.end())
        throw InvalidOperationError("Entity must first be booked before getting interaction position");
    return booking->second->EntrancePosition();
}

bool EntranceGuestInteractionManager::IsAvailableToEnter() const
{
    return std::ranges::any_of(entranceQueues, [](const EntranceQueueModel* queue) { return queue->PathValid(); });
}

GuestInteractionResult EntranceGuestInteractionManager::Interact(IGuestModel& guest)
{
    if (const auto booking = entitiesBook.find(&guest); booking != entitiesBook.end())
    {
        if (booking->second->Enqueue(guest, false))
        {
            // Only the book entry is removed here. The lane has already lowered its count while
            // joining, and unbooking again would lower it twice.
            entitiesBook.erase(&guest);
            return Announce(GuestInteractionResult::Success);
        }
        if (!guest.HasEntranceRetryAvailable())
            OnBottleneckDetected.Raise();
        return Announce(GuestInteractionResult::FailedEntrance);
    }

    if (expressEntitiesBook.erase(&guest) == 0)
        throw InvalidOperationError("Entity must first be booked before interacting.");
    // Success here means that the guest has set out. The arrival is announced later, through the
    // express line's event.
    expressLine.Transport(guest);
    return Announce(GuestInteractionResult::Success);
}

Vector3 EntranceGuestInteractionManager::InteractionPosition() const
{
    throw InvalidOperationError("Entrance has multiple interaction positions.");
}

Vector3 EntranceGuestInteractionManager::FirstQueueSlotPosition() const
{
    throw InvalidOperationError("Entrance has multiple queues.");
}

Vector3 EntranceGuestInteractionManager::GetPositionInQueue(int) const
{
    throw InvalidOperationError("Entrance has multiple queues.");
}

GuestInteractionResult EntranceGuestInteractionManager::ForceInteract(IGuestModel&)
{
    throw NotSupportedError("Entrance has multiple queues.");
}

}
