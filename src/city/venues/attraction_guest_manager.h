#pragma once

#include "city/guests/guest_interactable.h"
#include "city/queues/queue_model.h"
#include "city/venues/grandstand_model.h"
#include "foundation/timers/unique_coroutine.h"

#include <deque>
#include <map>
#include <vector>

namespace Fennowick
{

/// The flow of guests through one venue: into the queue, onto the grandstand when a round starts, and out along the
/// exit line when it ends.
class AttractionGuestManager : public Disposable
{
public:
    /// A guest has come to the queue in play, and pays.
    Event<> OnGuestReceived;
    /// A guest has arrived at a spot of the queue, for the first time or after moving up.
    Event<> OnGuestDestinationReached;

    AttractionGuestManager(IMapAttractionModel& attractionModel, QueueModel<IGuestModel>& queue,
                           ExitLineModel& exitLine, GrandstandModel& grandstand, int initialCapacity,
                           ICoroutineRunner& runner);

    QueueModel<IGuestModel>& Queue() const { return queue; }

    /// False when the queue is full.
    bool EnqueueGuest(IGuestModel& guest);
    /// One who stands at its spot already as the city opens. Such guests stand for the city as it was left, whose
    /// takings the time away has paid, so they pay nothing: paid at every opening, a reload would earn more than play.
    bool PlaceGuest(IGuestModel& guest);
    /// Takes the front of the queue at once, then seats those guests one after another.
    void ConsumeGuests(int attractionCapacity);
    /// Empties the grandstand at once, then lets its guests out one after another, behind any who still wait to leave.
    void ReleaseGuests();

private:
    void WhenDisposed() override;
    bool Join(IGuestModel& guest, bool placed);
    Routine SeatGuests();
    Routine LetGuestsOut();

    IMapAttractionModel& attractionModel;
    QueueModel<IGuestModel>& queue;
    ExitLineModel& exitLine;
    GrandstandModel& grandstand;
    /// Those of the current round.
    std::vector<Handle<IGuestModel>> guests;
    std::deque<Handle<IGuestModel>> guestsToBeReleased;
    /// By guest id.
    std::map<int, Subscription> arrivalRelays;
    UniqueCoroutine consumeGuestCoroutine;
    UniqueCoroutine releaseGuestCoroutine;
};

/// A venue as a guest's destination: it turns an arrival into a place in the queue or a refusal.
class AttractionGuestInteractionManager final : public IGuestInteractable
{
public:
    AttractionGuestInteractionManager(const IMapAttractionModel& attractionModel, AttractionGuestManager& guestManager)
        : attractionModel(attractionModel), guestManager(guestManager)
    {
    }

    Vector3 InteractionPosition() const override { return guestManager.Queue().EntrancePosition(); }
    Vector3 FirstQueueSlotPosition() const override { return guestManager.Queue().ExitPosition(); }
    Vector3 GetPositionInQueue(int positionIndex) const override
    {
        return guestManager.Queue().GetPositionInQueue(positionIndex);
    }
    bool IsAvailableToEnter() const override;
    GuestInteractionResult Interact(IGuestModel& guest) override;
    GuestInteractionResult ForceInteract(IGuestModel& guest) override;

private:
    const IMapAttractionModel& attractionModel;
    AttractionGuestManager& guestManager;
};

}
