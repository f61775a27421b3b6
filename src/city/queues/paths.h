#pragma once

#include "city/queues/path_waypoint.h"

#include <string>
#include <vector>

namespace Fennowick
{

/// The geometry of a line of waypoints. Every path it returns is a list of points to walk in order.
class IPath
{
public:
    virtual ~IPath() = default;

    virtual Vector3 HeadPosition() const = 0;
    virtual Vector3 TailPosition() const = 0;
    virtual bool WaypointsValid() const = 0;
    virtual void SetWaypoints(const Waypoints& waypoints) = 0;
    virtual std::vector<Vector3> GetPathToHead() const = 0;
    virtual std::vector<Vector3> GetPathToTail() const = 0;
    virtual std::vector<Vector3> GetPath(int fromPos, int toPos) const = 0;
};

/// A line that is only ever walked from end to end. It keeps a snapshot of its waypoints, so it outlives them.
class LinePath final : public IPath
{
public:
    Vector3 HeadPosition() const override { return points.at(0); }
    Vector3 TailPosition() const override { return points.at(points.size() - 1); }
    bool WaypointsValid() const override { return !points.empty(); }
    void SetWaypoints(const Waypoints& waypoints) override;
    std::vector<Vector3> GetPathToHead() const override { return {points.rbegin(), points.rend()}; }
    std::vector<Vector3> GetPathToTail() const override { return points; }
    /// The walk to the tail, without a copy.
    const std::vector<Vector3>& Points() const { return points; }
    std::vector<Vector3> GetPath(int fromPos, int toPos) const override;

private:
    std::vector<Vector3> points;
};

/// A place on a queue: `Offset` world units from a waypoint towards the next one.
struct QueueWaypointOffset
{
    int WaypointIndex = 0;
    float Offset = 0;

    std::string ToString() const;
};

/// A line with numbered spots at a fixed spacing, spot 0 at the head. It follows its waypoints when they move.
class QueuePath final : public IPath
{
public:
    /// The spot of someone who is not in the line yet.
    static constexpr int FROM_OUTSIDE = -1;

    explicit QueuePath(float entityRadius) : spacing(3 * entityRadius) {}

    float Spacing() const { return spacing; }

    /// Both throw for a place at or beyond the end of the line.
    QueueWaypointOffset GetOffsetByDistance(float distance) const;
    Vector3 GetPositionInQueue(int spot) const;

    Vector3 HeadPosition() const override { return PositionOf(0); }
    Vector3 TailPosition() const override { return PositionOf(LastIndex()); }
    bool WaypointsValid() const override;
    void SetWaypoints(const Waypoints& newWaypoints) override;
    std::vector<Vector3> GetPathToHead() const override { return GetPath(FROM_OUTSIDE, 0); }
    std::vector<Vector3> GetPathToTail() const override;

    /// The walk forward from one spot to another. A spot beyond the line is logged and leads to the tail.
    std::vector<Vector3> GetPath(int fromPos, int toPos) const override;
    /// The same walk, written over `out` so that its room is kept from one walk to the next.
    void GetPath(int fromPos, int toPos, std::vector<Vector3>& out) const;

private:
    struct Corner
    {
        Handle<PathWaypoint> Waypoint;
        Vector3 PositionWhenSet;
    };

    QueueWaypointOffset FindPositionInQueue(int spot, bool isOrigin) const;
    Vector3 PositionAt(QueueWaypointOffset offset) const;
    Vector3 PositionOf(int waypointIndex) const;
    int LastIndex() const { return static_cast<int>(corners.size()) - 1; }

    float spacing;
    std::vector<Corner> corners;
    std::vector<float> segmentDistances;
};

}
