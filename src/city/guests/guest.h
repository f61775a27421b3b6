#pragma once

#include "city/queues/queueable_entity.h"
#include "foundation/prelude.h"

#include <span>

namespace Fennowick
{

class GrandstandSeat;
class IMapAttractionModel;

enum class GuestState
{
    Moving = 0,
    Idle = 1,
    Cheering = 2,
};

/// The bubbles a guest can show.
enum class GuestReaction
{
    Queue = 0,
    Capacity = 1,
    Happy = 2,
    Entrance = 3,
    Neutral = 4,
};
DESCRIBE_ENUM(GuestReaction, Queue, Capacity, Happy, Entrance, Neutral)

/// How a new guest comes into the city.
enum class GuestInitializeState
{
    Entrance = 0,        // walks to an entrance queue
    EntranceExpress = 1, // walks to the express line
    Attraction = 2,      // is inside already and picks a venue
    QueueEntrance = 3,   // stands in an entrance queue; the caller enqueues it
    QueueAttraction = 4, // stands in a venue's queue; the caller enqueues it
    RandomLocation = 5,  // is somewhere in the city
    Tutorial = 6,        // like Entrance, but never takes a detour
};

/// Something whose scene node is moved by the city's movement step.
class IMoveableEntity
{
public:
    /// Raised when the entity is placed or turned by hand. Walking writes straight into the node.
    Event<Vector3> OnPositionSet;
    Event<Quaternion> OnRotationSet;

    virtual Vector3 Position() const = 0;
    virtual Quaternion Rotation() const = 0;
    /// The entity does not walk before it has a node.
    virtual void SetTransform(Node& body) = 0;

protected:
    ~IMoveableEntity() = default;
};

/// What the entrance and the venues ask of a visitor.
class IAttractionEntity
{
public:
    virtual void LeaveEntrance(Vector3 exitPosition) = 0;
    /// The path has at least one point; the visitor is placed on the first.
    virtual void LeaveAttraction(std::span<const Vector3> exitPath) = 0;
    /// A round has started without this visitor, who waits in the venue's queue.
    virtual void OnAttractionRoundStart(IMapAttractionModel& attraction) = 0;
    virtual void OnEnterAttraction() = 0;
    /// Null: no seat.
    virtual void OnGrandstandReposition(const GrandstandSeat* seat) = 0;

protected:
    ~IAttractionEntity() = default;
};

/// One guest, as queues, venues and views see it. The city's guest generator owns it, and it may be disposed inside one
/// of its own events, so everyone else holds a handle.
class IGuestModel : public Disposable, public IQueueableEntity, public IMoveableEntity, public IAttractionEntity
{
public:
    Event<> OnDisposed;
    Event<IGuestModel&> OnDisposedSelf;
    Event<> OnAttractionEnter;
    Event<> OnAttractionLeft;
    Event<> OnExitLineLeave;
    /// Raised on every change, also to the same state.
    Event<GuestState> OnGuestStateChange;
    Event<IGuestModel&, GuestReaction> OnReaction;
    /// Null: the guest is inside without a seat.
    Event<const GrandstandSeat*> OnGrandstandSeatChange;

    virtual GuestState State() const = 0;
    virtual bool InsideAttraction() const = 0;
    /// Unique in the process.
    virtual int Id() const = 0;
    virtual bool HasEntranceRetryAvailable() const = 0;
    virtual void Initialize(GuestInitializeState state, Vector3 startingPosition) = 0;
    /// One of those whom a city opens with, in its queues or on its paths. They stand for the city as it was left,
    /// whose takings the time away has paid, so they pay nothing, at the entrance or at any venue of their visit: paid
    /// at every opening, a reload would earn more than play.
    virtual bool Placed() const = 0;
};

}
