#pragma once

#include "engine/scene/component.h"
#include "foundation/prelude.h"

#include <vector>

namespace Fennowick
{

/// One corner of a queue or a line, placed in the scene. It dies with the look that brought it.
class PathWaypoint : public Component
{
public:
    Vector3 Position() const;
};

/// The corners of one line: its head first, its tail last.
using Waypoints = std::vector<Handle<PathWaypoint>>;

}
