#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{

class CameraDrag;
class FullscreenRaycastBlocker;
class GuestViewFactory;
class IGuestReactionSpeaker;
class IEpicUpgradeManagerModel;
class ISoundEffectsModel;
class ManagementCenterModel;
class MapModel;
class MapView;

/// Binds a city's models to its scene, which starts the loading of every look. It owns the controllers that it makes.
class MapController : public Disposable
{
public:
    MapController(MapModel& model, ManagementCenterModel& managementCenter, IEpicUpgradeManagerModel& epicUpgrades,
                  MapView& view, GuestViewFactory& guestFactory, CameraDrag& camera,
                  FullscreenRaycastBlocker& raycastBlocker, ISoundEffectsModel& sounds,
                  IGuestReactionSpeaker& guestReactions);
};

}
