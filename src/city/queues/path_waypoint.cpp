/*
 * Reads the node's position at each call, so moves show at once.
 */
#include "city/queues/path_waypoint.h"

#include "engine/scene/node.h"

namespace Fennowick
{

REGISTER_COMPONENT(PathWaypoint);

Vector3 PathWaypoint::Position() const
{
    return GetNode().Position();
}

}
