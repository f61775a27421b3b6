/*
 * Steers one guest through the city by keeping two things in step: the current destination and the
 * path towards it. Initialize sets the first goal, and OnDestinationReached picks each later one
 * through Advance or OnQueueFull, then raises OnPathUpdate. A path marked partial is only a leg:
 * ContinuePartialPath plans the rest from where the guest then stands. SetEntity has to come
 * before any call that plans a path, because paths start at the entity's position.
 */
#include "city/guests/map_cycle_behaviour.h"

#include "city/entrance/entrance.h"
#include "city/entrance/entrance_guest_interaction_manager.h"
#include "city/map/map_entities.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

namespace Fennowick
{

namespace
{

constexpr float DISPERSION_RADIUS = 15; // world units
// Seconds of walking, turned into a distance by the guest's speed: at speed 3 the trigger lies
// between 15 and 24 world units.
constexpr float DISPERSION_TRIGGER_SECONDS_MIN = 5;
constexpr float DISPERSION_TRIGGER_SECONDS_MAX = 8;
constexpr float RoamFirstChance = 0.2f;
constexpr float NoProgressDistance = 0.5f; // world units

std::string Text(Vector3 position)
{
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
}

}

// A point is only ever used through Interact, which runs the OnInteract that Roam or OnQueueFull
// stored.
GuestInteractionResult MapCycleBehaviour::DummyInteractable::ForceInteract(IGuestModel&)
{
    throw NotSupportedError("A point on the ground has no queue.");
}

Vector3 MapCycleBehaviour::DummyInteractable::GetPositionInQueue(int) const
{
    throw NotSupportedError("A point on the ground has no queue.");
}

// The picker keeps a reference to the settings, so it is given the member copy and not the
// parameter, and that copy must be declared before it. mapRadius is half the ground's diagonal:
// bounds of 60 by 80 give 50.
MapCycleBehaviour::MapCycleBehaviour(const MapEntities& entities, const Range<Vector3>& groundBounds,
                                     const GuestSettings& settings, const INavMesh& navMesh, IRandomProvider& random)
    : entities(entities), entrance(entities.Entrance->GuestInteractionManager()), settings(settings), navMesh(navMesh),
      random(random), attractionPicker(entities, this->settings, random), data{settings.InitialTicketsCount,
                                                                               settings.InitialTicketsCount},
      groundBounds(groundBounds),
      mapRadius(std::hypot(groundBounds.Max.x - groundBounds.Min.x, groundBounds.Max.z - groundBounds.Min.z) / 2)
{
}

void MapCycleBehaviour::Initialize(GuestInitializeState state)
{
    switch (state)
    {
    case GuestInitializeState::Tutorial:
        // Only CalculateDispersionPath heeds this flag; the step aside in MoveToAttraction still
        // happens.
        dispersionEnabled = false;
        EnterMap();
        break;
    case GuestInitializeState::Entrance: EnterMap(); break;
    case GuestInitializeState::EntranceExpress: EnterMapExpress(); break;
    case GuestInitializeState::Attraction:
        DrawTickets();
        Advance();
        break;
    // Sets no destination and no path, so the first later move counts as coming from nowhere.
    case GuestInitializeState::QueueAttraction: DrawTickets(); break;
    case GuestInitializeState::RandomLocation:
        DrawTickets();
        // Roaming here costs no ticket, so even a guest who drew none takes a stroll before
        // leaving.
        if (random.Value() < RoamFirstChance)
            Roam();
        else
            Advance();
        break;
    case GuestInitializeState::QueueEntrance: break;
    }
}

// The new path must be in place before the event is raised, since listeners may read it at once.
void MapCycleBehaviour::OnDestinationReached(GuestInteractionResult result)
{
    if (result == GuestInteractionResult::Failed || result == GuestInteractionResult::FailedEntrance)
        OnQueueFull();
    else
        Advance();
    OnPathUpdate.Raise();
}

void MapCycleBehaviour::ContinuePartialPath()
{
    // A venue can close while the guest is still on an earlier leg, so it is asked again before
    // each new one. A destination must already be set.
    if (!destination->IsAvailableToEnter())
    {
        Log::Warning("Path invalid! Roaming... ");
        Roam();
        return;
    }
    CalculateDispersionPath(
        SamplePosition(destination == &entrance ? EntrancePosition() : destination->InteractionPosition()));
}

void MapCycleBehaviour::RetryEnterMap()
{
    // Gives up the old place first, so that the guest does not hold two bookings.
    entrance.UnbookEntity(*self);
    EnterMap();
}

void MapCycleBehaviour::DrawTickets()
{
    // The upper bound is exclusive, hence the added one: a maximum of 3 gives 0 to 3 tickets.
    data.AvailableTickets = random.Range(0, data.MaxAvailableTickets + 1);
}

void MapCycleBehaviour::EnterMap()
{
    entrance.BookEntity(*self);
    CalculatePath(EntrancePosition());
    destination = &entrance;
}

void MapCycleBehaviour::EnterMapExpress()
{
    // Must be set before EntrancePosition is called, which chooses between the two entrances by
    // it.
    express = true;
    entrance.BookExpressEntity(*self);
    CalculatePath(EntrancePosition());
    destination = &entrance;
}

Vector3 MapCycleBehaviour::EntrancePosition() const
{
    return express ? entrance.GetExpressInteractionPosition() : entrance.GetInteractionPosition(*self);
}

void MapCycleBehaviour::Advance()
{
    // Whoever still holds a booking never got past the entrance.
    if (data.AvailableTickets == 0 || entrance.UnbookEntity(*self))
    {
        LeaveMap();
        return;
    }

    // Every choice costs a ticket, strolls included. When no venue is open and MinTicketsToGiveUp
    // is 2, a guest with 4 tickets drops to 3 and roams, while one with 3 drops to 2 and leaves.
    --data.AvailableTickets;
    if (IGuestInteractable* next = attractionPicker.TryGetAttraction(destination))
        MoveToAttraction(*next);
    else if (settings.MinTicketsToGiveUp < static_cast<float>(data.AvailableTickets))
        Roam();
    else
        LeaveMap();
}

void MapCycleBehaviour::MoveToAttraction(IGuestInteractable& next)
{
    // Coming from somewhere, the guest first steps aside.
    if (destination != nullptr)
        CalculateLeg(GetRandomPosCloseTo(self->Position()));
    else
        CalculateDispersionPath(SamplePosition(next.InteractionPosition()));
    // Set last, because the test above needs the previous destination. After a step aside the path
    // does not lead here yet; ContinuePartialPath plans that walk.
    destination = &next;
}

void MapCycleBehaviour::Roam()
{
    point.Position = GetRandomMapPosition();
    point.OnInteract = [] { return GuestInteractionResult::Roam; };
    destination = &point;
    CalculateDispersionPath(point.Position);
}

void MapCycleBehaviour::OnQueueFull()
{
    // The full place becomes the destination again, which keeps it out of the next choice.
    point.Position = GetRandomPosCloseTo(self->Position());
    // The full place is captured before destination is overwritten below. On arrival the guest's
    // result leads to Advance, so a failed visit costs a further ticket.
    point.OnInteract = [this, full = destination] {
        destination = full;
        return GuestInteractionResult::QueueFullMovement;
    };
    destination = &point;
    CalculateDispersionPath(point.Position);
}

void MapCycleBehaviour::LeaveMap()
{
    // The city needs at least one exit, or this throws.
    destination = entities.MapExits.at(random.Range(0, static_cast<int>(entities.MapExits.size()))).get();
    CalculateDispersionPath(destination->InteractionPosition());
}

// Replaces the stored path but not the destination, so a later ContinuePartialPath still heads for
// the old goal.
AgentPath MapCycleBehaviour::GetPathTo(Vector3 position)
{
    CalculatePath(position);
    return PathToDestination();
}

Vector3 MapCycleBehaviour::GetRandomMapPosition()
{
    const float x = random.Range(groundBounds.Min.x, groundBounds.Max.x);
    const float z = random.Range(groundBounds.Min.z, groundBounds.Max.z);
    return SamplePosition({x, (groundBounds.Min.y + groundBounds.Max.y) / 2, z});
}

// Falls back to the unchanged position when no ground is found, so callers get a usable value but
// not always one on the nav mesh.
Vector3 MapCycleBehaviour::SamplePosition(Vector3 position) const
{
    if (const auto sample = navMesh.SamplePosition(position, mapRadius))
        return *sample;
    Log::Error("Failed to sample position " + Text(position));
    return position;
}

Vector3 MapCycleBehaviour::GetRandomPosCloseTo(Vector3 position)
{
    // The offsets span a square, so a corner lies up to about 21 units away.
    position.x += random.Range(-DISPERSION_RADIUS, DISPERSION_RADIUS);
    position.z += random.Range(-DISPERSION_RADIUS, DISPERSION_RADIUS);
    return SamplePosition(position);
}

void MapCycleBehaviour::CalculatePath(Vector3 to)
{
    const Vector3 from = self->Position();
    if (!navMesh.CalculatePath(from, to, path))
    {
        constexpr std::array StatusNames{"PathComplete", "PathPartial", "PathInvalid"};
        Log::Error(fmt::format("Nav mesh path {}. To={}, From={}", StatusNames.at(static_cast<size_t>(path.Status)),
                               Text(to), Text(from)));
    }

    // The guest is as near as the ground allows. That counts as arriving, or it would ask again every frame for ever.
    if (path.Status == NavPathStatus::PathPartial && !path.Corners.empty() &&
        glm::distance(path.Corners.front(), path.Corners.back()) < NoProgressDistance)
        path.Status = NavPathStatus::PathComplete;
}

void MapCycleBehaviour::CalculateLeg(Vector3 to)
{
    // Even a complete path is marked partial, because the real destination lies beyond it. An
    // invalid one stays invalid.
    CalculatePath(to);
    if (path.Status != NavPathStatus::PathInvalid)
        path.Status = NavPathStatus::PathPartial;
}

void MapCycleBehaviour::CalculateDispersionPath(Vector3 to)
{
    CalculatePath(to);
    if (!dispersionEnabled || path.Corners.size() < 2)
        return;

    // The route is measured in squares of its segments, so a winding one is split later than a straight one.
    const float trigger =
        random.Range(DISPERSION_TRIGGER_SECONDS_MIN, DISPERSION_TRIGGER_SECONDS_MAX) * settings.MoveSpeed;
    float sumOfSquares = 0;
    for (size_t i = 1; i < path.Corners.size(); ++i)
    {
        const Vector3 from = path.Corners[i - 1];
        const float length = glm::distance(from, path.Corners[i]);
        sumOfSquares += length * length;
        if (sumOfSquares >= trigger * trigger)
        {
            // With a trigger of 12 the limit is 144. Two segments of 10 sum to 100, then 200, so
            // the split lies 10 - sqrt(56), about 2.5, along the second. The result stays within
            // the segment, as the sum before it was below the limit.
            const float along = length - std::sqrt(sumOfSquares - trigger * trigger);
            // This overwrites the very path the loop walks over, so the loop has to end here.
            CalculateLeg(GetRandomPosCloseTo(MoveTowards(from, path.Corners[i], along)));
            return;
        }
    }
}

}
