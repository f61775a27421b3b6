/*
 * Turns waypoints into points to walk. LinePath copies the positions once; QueuePath keeps the
 * handles too and reads live positions, using the stored ones for waypoints that are gone. In a
 * queue a spot becomes a distance, then a segment with an offset, then a point. SetWaypoints must
 * come before any of this.
 */
#include "city/queues/paths.h"

#include <fmt/core.h>

#include <algorithm>
#include <exception>

namespace Fennowick
{

void LinePath::SetWaypoints(const Waypoints& waypoints)
{
    points.clear();
    for (const auto& waypoint : waypoints)
        points.push_back(waypoint->Position());
}

std::vector<Vector3> LinePath::GetPath(int fromPos, int toPos) const
{
    // Only the direction matters: 3 to 0 walks the whole line to its head, 0 to 3 or equal spots
    // to its tail.
    return toPos < fromPos ? GetPathToHead() : GetPathToTail();
}

std::string QueueWaypointOffset::ToString() const
{
    return fmt::format("WaypointIndex={}, Offset={}", WaypointIndex, Offset);
}

void QueuePath::SetWaypoints(const Waypoints& newWaypoints)
{
    // Checked before anything is cleared, so a refused call leaves the old line intact.
    if (newWaypoints.empty())
        throw ArgumentError("A queue needs at least one waypoint.");

    corners.clear();
    for (const auto& waypoint : newWaypoints)
        corners.push_back({waypoint, waypoint->Position()});

    // Measured only here, one length fewer than corners. They hold while the waypoints keep their
    // distances from each other.
    segmentDistances.clear();
    for (int i = 0; i < LastIndex(); ++i)
        segmentDistances.push_back(glm::distance(PositionOf(i), PositionOf(i + 1)));
}

bool QueuePath::WaypointsValid() const
{
    return !corners.empty() && std::ranges::all_of(corners, [](const Corner& corner) { return bool(corner.Waypoint); });
}

QueueWaypointOffset QueuePath::GetOffsetByDistance(float distance) const
{
    float length = 0;
    for (int i = 0; i < LastIndex(); ++i)
    {
        const float lengthBefore = length;
        length += segmentDistances[i];
        // With segments of 2 and 3, distance 2.5 gives segment 1, offset 0.5. Distance 2 is
        // already the start of segment 1, and 5 throws.
        if (distance < length)
            return {i, distance - lengthBefore};
    }
    throw InvalidOperationError(fmt::format("Queue length ({}) is not big enough for distance {}", length, distance));
}

Vector3 QueuePath::GetPositionInQueue(int spot) const
{
    return PositionAt(FindPositionInQueue(spot, false));
}

std::vector<Vector3> QueuePath::GetPathToTail() const
{
    throw NotSupportedError("Queue can only move to head");
}

std::vector<Vector3> QueuePath::GetPath(int fromPos, int toPos) const
{
    std::vector<Vector3> points;
    GetPath(fromPos, toPos, points);
    return points;
}

void QueuePath::GetPath(int fromPos, int toPos, std::vector<Vector3>& out) const
{
    out.clear();
    try
    {
        const QueueWaypointOffset origin = FindPositionInQueue(fromPos, true);
        const QueueWaypointOffset destination = FindPositionInQueue(toPos, false);

        // From segment 2 to segment 0 the walk passes corners 2 and 1, then ends at the spot.
        // Within one segment it is the spot alone.
        for (int i = origin.WaypointIndex; i > destination.WaypointIndex; --i)
            out.push_back(PositionOf(i));
        out.push_back(PositionAt(destination));
    }
    catch (const InvalidOperationError& error)
    {
        Log::Exception(error);
        out.assign({TailPosition()});
    }
}

QueueWaypointOffset QueuePath::FindPositionInQueue(int spot, bool isOrigin) const
{
    // Someone from outside starts at the tail corner; as a destination, outside means the head.
    if (spot == FROM_OUTSIDE)
        return {isOrigin ? LastIndex() : 0, 0};

    try
    {
        return GetOffsetByDistance(spacing * static_cast<float>(spot));
    }
    catch (const InvalidOperationError&)
    {
        // The nested error keeps the length and distance, and GetPath still catches it as an
        // InvalidOperationError.
        std::throw_with_nested(InvalidOperationError(fmt::format("Queue is not big enough for position {}", spot)));
    }
}

Vector3 QueuePath::PositionAt(QueueWaypointOffset offset) const
{
    const Vector3 from = PositionOf(offset.WaypointIndex);
    // The last corner has no next one, so it is paired with itself.
    const Vector3 to = PositionOf(std::min(offset.WaypointIndex + 1, LastIndex()));
    return MoveTowards(from, to, offset.Offset);
}

Vector3 QueuePath::PositionOf(int waypointIndex) const
{
    const Corner& corner = corners.at(waypointIndex);
    return corner.Waypoint ? corner.Waypoint->Position() : corner.PositionWhenSet;
}

}
