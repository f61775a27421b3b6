/*
 * Assembles the controllers of one city's panels, badges and HUD button under a single owner.
 * Those that other code has to reach are exposed as references, while the owner holds the objects
 * themselves. The rest are only owned and work through their own bindings. The references are
 * valid for as long as the owner keeps its parts, so nobody should hold on to them after it is
 * disposed.
 */
#include "cityview/panels/map_ui_controller.h"

#include "city/guests/guest_generator_model.h"
#include "city/management/management_center_model.h"
#include "city/map/map_model.h"
#include "cityview/camera/camera_manager.h"
#include "cityview/entrance/entrance_bottleneck_badge.h"
#include "cityview/panels/cities/city_management_ui_controller.h"
#include "cityview/panels/entrance/entrance_panel_row.h"
#include "cityview/panels/entrance/map_entrance_ui_controller.h"
#include "cityview/panels/management/management_center_badge.h"
#include "cityview/panels/management/management_center_factories.h"
#include "cityview/panels/management/management_center_ui_controller.h"
#include "cityview/panels/map_ui_view.h"
#include "cityview/panels/venue/map_attraction_ui_controller.h"
#include "economy/wallets/wallets_provider.h"
#include "ui/audio/audio_model.h"
#include "ui/particles/ui_particles.h"
#include "ui/ui_manager.h"

namespace Fennowick
{
namespace
{
// Hands a part made elsewhere to the owner and returns a reference to it, so that a reference
// member can be initialized in one expression.
template <class T>
T& Keep(Disposable& owner, Owned<T> part)
{
    // The reference is taken before the move, because `part` no longer holds the object
    // afterwards.
    T& made = *part;
    owner.Adopt(std::move(part));
    return made;
}
}

// The initializers already register parts with this object. That works because the Disposable base
// is constructed before the members. The members are initialized in the order the class declares
// them, not in the order written here, so keep the two in step. Ownership of `campaignRow` passes
// to the entrance controller.
MapUIController::MapUIController(MapModel& map, ManagementCenterModel& managementCenter, IWalletsProvider& wallets,
                                 MapUIView& view, ManagementCenterView& building, const PanelServices& services,
                                 Owned<IEntrancePanelRow> campaignRow)
    : ManagementCenter(
          Keep(*this, ManagementCenterControllerFactory::CreateUIController(managementCenter, view, services))),
      CityManagement(Keep(*this, ManagementCenterControllerFactory::CreateCityManagementUIController(
                                     managementCenter, wallets, view, building, services))),
      Entrance(Own<MapEntranceUIController>(map.Entrance(), map.GuestGenerator(), view.Entrance, services,
                                            std::move(campaignRow))),
      Attraction(
          Own<MapAttractionUIController>(map.Attractions(), view.Attractions, MapSettings::Load(map.MapId()), services))
{
    // Nothing outside asks for the badge and button controllers, so no reference to them is kept.
    Adopt(ManagementCenterControllerFactory::CreateNotificationBadgeUIController(managementCenter, view));
    Own<EntranceBottleneckBadgeUIController>(map.Entrance(), view.EntranceBottleneckBadge);
    // The button is dereferenced at once, whereas the panels are passed as lazy views. The view
    // must therefore have been through `CreateMapUI`, which `MapUIView::Of` sees to when it makes
    // one.
    Own<OpenCityManagementButtonUIController>(managementCenter, *view.OpenAttractionButton);
}

Owned<MapUIController> MapControllerFactory::CreateMapUIController(
    MapModel& map, ManagementCenterModel& managementCenter, IWalletsProvider& wallets, MapUIView& view,
    ManagementCenterView& building, const PanelServices& services, Owned<IEntrancePanelRow> campaignRow)
{
    // The row has a single owner and is moved on at each step, so the caller's `campaignRow` is
    // spent after this call.
    return MakeOwned<MapUIController>(map, managementCenter, wallets, view, building, services, std::move(campaignRow));
}
}
