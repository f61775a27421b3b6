/*
 * Takes guests from the queue to the seats and on to the exit line. Join puts a guest into the
 * queue and relays its arrival, ConsumeGuests moves the front of the queue into `guests`, and
 * ReleaseGuests hands that list over to `guestsToBeReleased`. Seating and leaving are spread over
 * time by two coroutines that work on these lists, so a list may be emptied only while its
 * coroutine is stopped. Guests are kept as handles and tested at each step, as one may be gone by
 * its turn.
 */
#include "city/venues/attraction_guest_manager.h"

#include "city/venues/attraction.h"

#include <algorithm>

namespace Fennowick
{

namespace
{

constexpr float SecondsBetweenSeats = 0.02f;
constexpr float SecondsBetweenReleases = 0.45f;

}

AttractionGuestManager::AttractionGuestManager(IMapAttractionModel& attractionModel, QueueModel<IGuestModel>& queue,
                                               ExitLineModel& exitLine, GrandstandModel& grandstand,
                                               int initialCapacity, ICoroutineRunner& runner)
    : attractionModel(attractionModel), queue(queue), exitLine(exitLine), grandstand(grandstand),
      consumeGuestCoroutine(runner), releaseGuestCoroutine(runner)
{
    // A negative capacity would turn into a huge unsigned size here, hence the floor of 0.
    guests.reserve(std::max(initialCapacity, 0));
}

void AttractionGuestManager::WhenDisposed()
{
    releaseGuestCoroutine.Stop();
    consumeGuestCoroutine.Stop();
    guests.clear();
    guestsToBeReleased.clear();
    arrivalRelays.clear();
}

bool AttractionGuestManager::EnqueueGuest(IGuestModel& guest)
{
    return Join(guest, false);
}

bool AttractionGuestManager::PlaceGuest(IGuestModel& guest)
{
    return Join(guest, true);
}

bool AttractionGuestManager::Join(IGuestModel& guest, bool placed)
{
    if (!queue.Enqueue(guest, placed))
        return false;

    if (!guest.Placed())
        OnGuestReceived.Raise();
    // A guest who already stands at its spot has no arrival left to wait for, so the event is
    // raised at once.
    if (guest.HasReachedDestination())
        OnGuestDestinationReached.Raise();
    else
        arrivalRelays[guest.Id()] =
            guest.OnQueueDestinationReached.Subscribe([this] { OnGuestDestinationReached.Raise(); });
    return true;
}

void AttractionGuestManager::ConsumeGuests(int attractionCapacity)
{
    for (const auto& guest : queue.DequeueEntities(attractionCapacity, false))
    {
        guests.push_back(guest);
        grandstand.Reserve(*guest);
    }

    // Runs after the dequeue, so that it reaches just those who were left behind by this round.
    for (const auto& waiting : queue.Entities())
        if (waiting)
            waiting->OnAttractionRoundStart(attractionModel);
    queue.RepositionRemainingEntitiesInQueue();

    consumeGuestCoroutine.Start(SeatGuests());
}

Routine AttractionGuestManager::SeatGuests()
{
    // Seats from the back of the list: three guests are taken as indexes 2, 1, 0, with a pause of
    // 0.02 seconds after each. An empty handle still costs its pause.
    for (size_t left = guests.size(); left > 0; --left)
    {
        if (IGuestModel* guest = guests[left - 1].Get())
        {
            grandstand.Reposition(*guest);
            guest->OnEnterAttraction();
        }
        co_yield WaitForSeconds(SecondsBetweenSeats);
    }
}

void AttractionGuestManager::ReleaseGuests()
{
    // A short round can end before everyone is seated. Seating a guest who is walking out would stop it for good.
    consumeGuestCoroutine.Stop();
    grandstand.Clear();

    guestsToBeReleased.insert(guestsToBeReleased.end(), guests.begin(), guests.end());
    guests.clear();
    releaseGuestCoroutine.Start(LetGuestsOut());
}

Routine AttractionGuestManager::LetGuestsOut()
{
    while (!guestsToBeReleased.empty())
    {
        IGuestModel* guest = guestsToBeReleased.front().Get();
        // Popped before the pause below, so a restart by the next ReleaseGuests goes on with the
        // next guest and lets nobody out twice. An empty handle is skipped without a pause.
        guestsToBeReleased.pop_front();
        if (!guest)
            continue;

        // The relay goes before the guest walks off, so that its later arrivals no longer count as
        // arrivals in this queue.
        arrivalRelays.erase(guest->Id());
        guest->LeaveAttraction(exitLine.GetPathToTail());
        co_yield WaitForSeconds(SecondsBetweenReleases);
    }
}

bool AttractionGuestInteractionManager::IsAvailableToEnter() const
{
    return attractionModel.IsEntityBuilt() && guestManager.Queue().PathValid();
}

GuestInteractionResult AttractionGuestInteractionManager::Interact(IGuestModel& guest)
{
    if (guestManager.EnqueueGuest(guest))
        return Announce(GuestInteractionResult::Success);
    // Tells a queue that is full for now, which an upgrade could lengthen, from one already at its
    // highest level.
    return Announce(attractionModel.IsMaxQueueLevel() ? GuestInteractionResult::FailedMaxed
                                                      : GuestInteractionResult::Failed);
}

GuestInteractionResult AttractionGuestInteractionManager::ForceInteract(IGuestModel& guest)
{
    // When no place is given, the guest is tried again as an ordinary arrival. Either way the
    // result is announced once.
    return guestManager.PlaceGuest(guest) ? Announce(GuestInteractionResult::Success) : Interact(guest);
}

}
