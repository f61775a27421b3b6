/*
 * Finds or makes the map view inside the HUD and tells its lazy views how and where to be made.
 * Panels go under the view's own node and badges into the HUD's upper badge container, while the
 * buttons are ones the HUD already has. Callers enter through `Of`, which binds the members once,
 * straight after making the view.
 */
#include "cityview/panels/map_ui_view.h"

#include "cityview/entrance/entrance_bottleneck_badge.h"
#include "cityview/panels/cities/city_management_ui_view.h"
#include "cityview/panels/entrance/map_entrance_ui_view.h"
#include "cityview/panels/management/management_center_badge.h"
#include "cityview/panels/management/management_center_factories.h"
#include "cityview/panels/management/management_center_ui_view.h"
#include "cityview/panels/venue/map_attraction_ui_view.h"
#include "ui/hud/hud_buttons.h"
#include "ui/hud/persistent_ui.h"

namespace Fennowick
{
REGISTER_COMPONENT(MapUIView);

MapUIView& MapUIView::Of(PersistentUI& hud)
{
    Node& container = *hud.FullScreenUIContainer;
    // Inactive children are searched too. Otherwise a hidden view would be missed and a second one
    // made beside it.
    if (MapUIView* existing = container.GetComponentInChildren<MapUIView>(Search::IncludeInactive))
        return *existing;
    MapUIView& view = Template("MapUIView").Instantiate<MapUIView>(&container);
    view.CreateMapUI(hud);
    return view;
}

void MapUIView::CreateMapUI(PersistentUI& hud)
{
    Entrance = CreateLazyView<MapEntranceUIView>("MapEntranceUIView", GetNode());
    Attractions = CreateLazyView<MapAttractionUIView>("MapAttractionUIView", GetNode());
    ManagementCenter = ManagementCenterViewFactory::LazyCreateUIView(GetNode());
    CityManagement = ManagementCenterViewFactory::LazyCreateCityManagementUIView(GetNode());
    EntranceBottleneckBadge =
        CreateLazyView<EntranceBottleneckBadgeUIView>("EntranceBottleneckBadgeUIView", hud.UpperBadgeContainer);
    ManagementCenterNotificationBadge =
        ManagementCenterViewFactory::LazyNotificationBadgeUIView(hud.UpperBadgeContainer);
    // Only handles are copied here; the buttons stay where they are in the HUD.
    OpenAttractionButton = hud.OpenCityManagementButton;
    OpenProductionMultiplierButton = hud.OpenProductionMultiplierButton;
}
}
