/*
 * Assembles each guest from default settings, a mover tied to the city's speed boost, and a
 * behaviour that works on the shared navigation mesh.
 */
#include "city/guests/guest_model_factory.h"

#include "city/guests/guest_model.h"
#include "city/guests/map_cycle_behaviour.h"

namespace Fennowick
{

GuestModelFactory::GuestModelFactory(const Range<Vector3>& groundBounds, ILocalTimedBoostHandler& guestMovespeedBoost,
                                     AgentUpdater& agentUpdater, IRandomProvider& random)
    : groundBounds(groundBounds), guestMovespeedBoost(guestMovespeedBoost), agentUpdater(agentUpdater), random(random)
{
}

Owned<IGuestModel> GuestModelFactory::Create(const MapEntities& mapEntities) const
{
    // Shared by all factories, so numbering starts at 0 and runs on from one city to the next.
    static int currentGuestId = 0;

    const GuestSettings settings;
    const GuestData data(settings, GuestReactionSettings{});
    auto mover = MakeOwned<GuestMover>(data.MoveSpeed, settings.RotationSpeed, agentUpdater, guestMovespeedBoost);
    auto behaviour =
        std::make_unique<MapCycleBehaviour>(mapEntities, groundBounds, settings, VelmNavMesh::Instance(), random);
    // The guest copies the local data, so it may end here.
    return MakeOwned<GuestModel>(currentGuestId++, data, std::move(mover), std::move(behaviour), random);
}

}
