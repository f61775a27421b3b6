/*
 * Builds the management centre's controllers for a city and the views they drive. Controller
 * factories pull the needed view out of the map's scene or UI and hand it on with the model and
 * services. View factories come in pairs, one that defers the work until the view is wanted and
 * one that instantiates it at once under the given parent.
 */
#include "cityview/panels/management/management_center_factories.h"

#include "city/management/management_center_model.h"
#include "cityview/panels/cities/city_management_ui_controller.h"
#include "cityview/panels/cities/city_management_ui_view.h"
#include "cityview/panels/management/management_center_badge.h"
#include "cityview/panels/management/management_center_ui_controller.h"
#include "cityview/panels/management/management_center_ui_view.h"
#include "cityview/panels/management/management_center_view.h"
#include "cityview/panels/map_ui_view.h"
#include "cityview/scene/map_view.h"

namespace Fennowick
{
namespace
{
// Each name serves both the lazy and the immediate factory of its view, so the two cannot drift
// apart.
constexpr const char* PanelTemplate = "ManagementCenterUIView";
constexpr const char* BadgeTemplate = "ManagementCenterNotificationBadgeUIView";
constexpr const char* CitiesTemplate = "CityManagementUIView";
}

Owned<ManagementCenterController> ManagementCenterControllerFactory::CreateController(ManagementCenterModel& model,
                                                                                      MapView& mapView)
{
    // The building is dereferenced here, so the map view must already hold it when the controller
    // is made.
    return MakeOwned<ManagementCenterController>(model, *mapView.ManagementCenter);
}

Owned<ManagementCenterUIController> ManagementCenterControllerFactory::CreateUIController(ManagementCenterModel& model,
                                                                                          MapUIView& mapView,
                                                                                          const PanelServices& services)
{
    // The panel is handed over in its lazy form, so making the controller does not have to make
    // the panel.
    return MakeOwned<ManagementCenterUIController>(model, mapView.ManagementCenter, services);
}

Owned<ManagementCenterNotificationBadgeUIController> ManagementCenterControllerFactory::
    CreateNotificationBadgeUIController(ManagementCenterModel& model, MapUIView& mapView)
{
    // The badge's controller evaluates the model in its constructor, so the badge may be made
    // during this very call if a venue is available.
    return MakeOwned<ManagementCenterNotificationBadgeUIController>(model, mapView.ManagementCenterNotificationBadge);
}

Owned<CityManagementUIController> ManagementCenterControllerFactory::CreateCityManagementUIController(
    ManagementCenterModel& model, IWalletsProvider& wallets, MapUIView& mapView, ManagementCenterView& building,
    const PanelServices& services)
{
    // The building is passed by reference and therefore has to exist before this controller,
    // unlike the lazy view beside it.
    return MakeOwned<CityManagementUIController>(model, wallets, mapView.CityManagement, building, services);
}

LazyView<ManagementCenterUIView> ManagementCenterViewFactory::LazyCreateUIView(Handle<Node> parent)
{
    // Only the parent's handle is stored for later; nothing is instantiated by this call.
    return CreateLazyView<ManagementCenterUIView>(PanelTemplate, std::move(parent));
}

ManagementCenterUIView& ManagementCenterViewFactory::CreateUIView(Node& parent)
{
    // Keeps no instance of its own, unlike the epic popup's factory, so a caller that wants a
    // single panel has to hold on to the result.
    return Template(PanelTemplate).Instantiate<ManagementCenterUIView>(&parent);
}

LazyView<ManagementCenterNotificationBadgeUIView> ManagementCenterViewFactory::LazyNotificationBadgeUIView(
    Handle<Node> parent)
{
    return CreateLazyView<ManagementCenterNotificationBadgeUIView>(BadgeTemplate, std::move(parent));
}

ManagementCenterNotificationBadgeUIView& ManagementCenterViewFactory::CreateNotificationBadgeUIView(Node& parent)
{
    return Template(BadgeTemplate).Instantiate<ManagementCenterNotificationBadgeUIView>(&parent);
}

LazyView<CityManagementUIView> ManagementCenterViewFactory::LazyCreateCityManagementUIView(Handle<Node> parent)
{
    return CreateLazyView<CityManagementUIView>(CitiesTemplate, std::move(parent));
}

CityManagementUIView& ManagementCenterViewFactory::CreateCityManagementUIView(Node& parent)
{
    return Template(CitiesTemplate).Instantiate<CityManagementUIView>(&parent);
}
}
