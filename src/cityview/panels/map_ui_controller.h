#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{
class CityManagementUIController;
class IEpicUpgradeManagerModel;
class IWalletsProvider;
class ManagementCenterModel;
class ManagementCenterUIController;
class ManagementCenterView;
class MapAttractionUIController;
class MapEntranceUIController;
class MapModel;
class MapUIView;
struct PanelServices;

/// The controllers of one city's panels, badges and HUD button. They end with it.
class MapUIController final : public Disposable
{
public:
    MapUIController(MapModel& map, ManagementCenterModel& managementCenter, IWalletsProvider& wallets, MapUIView& view,
                    ManagementCenterView& building, const PanelServices& services);

    ManagementCenterUIController& ManagementCenter;
    CityManagementUIController& CityManagement;
    MapEntranceUIController& Entrance;
    MapAttractionUIController& Attraction;
};

namespace MapControllerFactory
{
Owned<MapUIController> CreateMapUIController(MapModel& map, ManagementCenterModel& managementCenter,
                                             IWalletsProvider& wallets, MapUIView& view, ManagementCenterView& building,
                                             const PanelServices& services);
}
}
