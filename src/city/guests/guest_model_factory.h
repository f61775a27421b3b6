/*
 * Keeps what all guests of a city have in common, so that a caller only supplies the map entities.
 */
#pragma once

#include "city/guests/guest.h"
#include "foundation/collections/range.h"
#include "foundation/providers/random_provider.h"

namespace Fennowick
{

class AgentUpdater;
class ILocalTimedBoostHandler;
struct MapEntities;

/// Puts the guests of one city together.
class GuestModelFactory
{
public:
    GuestModelFactory(const Range<Vector3>& groundBounds, ILocalTimedBoostHandler& guestMovespeedBoost,
                      AgentUpdater& agentUpdater, IRandomProvider& random);

    Owned<IGuestModel> Create(const MapEntities& mapEntities) const;

private:
    // Copied, while the members below are references and must outlive the factory and its copies.
    Range<Vector3> groundBounds;
    ILocalTimedBoostHandler& guestMovespeedBoost;
    AgentUpdater& agentUpdater;
    IRandomProvider& random;
};

}
