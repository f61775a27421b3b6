#pragma once

#include "city/queues/paths.h"

namespace Fennowick
{

/// A line drawn in the scene, with an end where guests step on and an end where they step off.
class ILineModel
{
public:
    virtual bool PathValid() const = 0;
    virtual Vector3 EntrancePosition() const = 0;
    virtual Vector3 ExitPosition() const = 0;
    virtual void SetWaypoints(const Waypoints& waypoints) = 0;

protected:
    ~ILineModel() = default;
};

/// A line that nobody waits in: it is walked from its first waypoint to its last.
class BaseLineModel : public ILineModel
{
public:
    virtual ~BaseLineModel() = default;

    bool PathValid() const override { return path.WaypointsValid(); }
    Vector3 EntrancePosition() const override { return path.HeadPosition(); }
    Vector3 ExitPosition() const override { return path.TailPosition(); }
    void SetWaypoints(const Waypoints& waypoints) override { path.SetWaypoints(waypoints); }

protected:
    LinePath path;
};

/// The way out of a venue.
class ExitLineModel final : public BaseLineModel
{
public:
    const std::vector<Vector3>& GetPathToTail() const { return path.Points(); }
    std::vector<Vector3> GetPathToHead() const { return path.GetPathToHead(); }
};

}
