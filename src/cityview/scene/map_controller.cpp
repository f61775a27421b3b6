/*
 * Wires one city's models to its scene as it is constructed. It first tells the view which venues
 * exist, then copies spawn points and exits from the scene into the model, and last creates the
 * controllers for guests, management, venues, entrance, timers, stalls and build feedback. The
 * controllers are kept through Own and Adopt, so the models and views passed by reference must
 * outlive their use there.
 */
#include "cityview/scene/map_controller.h"

#include "city/guests/guest_generator_model.h"
#include "city/management/management_center_model.h"
#include "city/map/map_model.h"
#include "cityview/camera/camera_drag.h"
#include "cityview/entrance/map_entrance_controller.h"
#include "cityview/generators/timed_generator_controller.h"
#include "cityview/guests/guest_controller.h"
#include "cityview/guests/guest_reaction_controller.h"
#include "cityview/panels/management/management_center_factories.h"
#include "cityview/panels/management/management_center_view.h"
#include "cityview/scene/map_view.h"
#include "cityview/venues/build_feedback.h"
#include "cityview/venues/map_attraction_controller.h"
#include "ui/closeables/fullscreen_raycast_blocker.h"

namespace Fennowick
{
namespace
{

// Pairs a generator with the stall of the same id. A missing stall throws while the city is being
// set up, rather than leaving the generator without a view.
TimedGeneratorView& StallOf(const TimedGeneratorModel& generator, const MapView& view)
{
    for (const Handle<TimedGeneratorView>& stall : view.TimedGenerators)
        if (stall->Id() == generator.Id())
            return *stall;
    throw MissingObjectError("A timed generator has no view.");
}

}

MapController::MapController(MapModel& model, ManagementCenterModel& managementCenter,
                             IEpicUpgradeManagerModel& epicUpgrades, MapView& view, GuestViewFactory& guestFactory,
                             CameraDrag& camera, FullscreenRaycastBlocker& raycastBlocker, ISoundEffectsModel& sounds,
                             IGuestReactionSpeaker& guestReactions)
{
    std::vector<WorkstationId> availableVenues;
    for (const MapAttractionModel* venue : model.AvailableAttractions())
        availableVenues.push_back(venue->Id());
    view.Initialize(availableVenues);

    // The positions come from the scene, and the model receives them before the guest controllers
    // are made.
    for (const Vector3& position : view.GuestSpawnPoints())
        model.AddGuestSpawnPosition(position);
    for (const Vector3& position : view.MapExits())
        model.CreateMapExit(position);

    Own<GuestGeneratorController>(model.GuestGenerator(), guestFactory);
    Own<GuestReactionControllerUI>(model.GuestReactionModel(), view, managementCenter, guestReactions);
    // The factory has already made this controller, so it is adopted; Own constructs its object
    // from the arguments.
    Adopt(ManagementCenterControllerFactory::CreateController(managementCenter, view));
    for (MapAttractionModel* venue : model.AvailableAttractions())
        Own<MapAttractionController>(*venue, epicUpgrades, view.Attraction(venue->Id()), sounds);
    Own<MapEntranceController>(model.Entrance(), epicUpgrades, *view.Entrance, sounds);
    for (MapAttractionModel* venue : model.AvailableAttractions())
        Own<MapEntityTimerUIController>(venue->RoundRunner(),
                                        MapEntityTimerUIViewFactory::Create(view.Attraction(venue->Id()).TimerPivot()));
    // A stall with no matching generator is passed over; only the reverse throws.
    for (TimedGeneratorModel* generator : model.TimedGenerators())
        Own<TimedGeneratorController>(*generator, StallOf(*generator, view), sounds);
    Own<AttractionBuildFeedbackController>(managementCenter, view, camera, raycastBlocker);
}

}
