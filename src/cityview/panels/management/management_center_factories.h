#pragma once

#include "cityview/panels/panel_services.h"
#include "ui/lazy_view.h"

// How a city makes the management centre's controllers and views. The views are made under the session's panel
// holder and kept for every city; the controllers live as long as their city.
namespace Fennowick
{
class CityManagementUIController;
class CityManagementUIView;
class IWalletsProvider;
class ManagementCenterController;
class ManagementCenterModel;
class ManagementCenterNotificationBadgeUIController;
class ManagementCenterNotificationBadgeUIView;
class ManagementCenterUIController;
class ManagementCenterUIView;
class ManagementCenterView;
class MapUIView;
class MapView;

namespace ManagementCenterControllerFactory
{
/// Over the city scene's building.
Owned<ManagementCenterController> CreateController(ManagementCenterModel& model, MapView& mapView);
Owned<ManagementCenterUIController> CreateUIController(ManagementCenterModel& model, MapUIView& mapView,
                                                       const PanelServices& services);
Owned<ManagementCenterNotificationBadgeUIController> CreateNotificationBadgeUIController(ManagementCenterModel& model,
                                                                                         MapUIView& mapView);
/// `building` is the management centre of the city in play, whose bubble leads to the next city.
Owned<CityManagementUIController> CreateCityManagementUIController(ManagementCenterModel& model,
                                                                   IWalletsProvider& wallets, MapUIView& mapView,
                                                                   ManagementCenterView& building,
                                                                   const PanelServices& services);
}

namespace ManagementCenterViewFactory
{
LazyView<ManagementCenterUIView> LazyCreateUIView(Handle<Node> parent);
ManagementCenterUIView& CreateUIView(Node& parent);
LazyView<ManagementCenterNotificationBadgeUIView> LazyNotificationBadgeUIView(Handle<Node> parent);
ManagementCenterNotificationBadgeUIView& CreateNotificationBadgeUIView(Node& parent);
LazyView<CityManagementUIView> LazyCreateCityManagementUIView(Handle<Node> parent);
CityManagementUIView& CreateCityManagementUIView(Node& parent);
}
}
