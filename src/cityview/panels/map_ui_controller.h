#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{
class CityManagementUIController;
class IEntrancePanelRow;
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
    /// `campaignRow` is the advertisement campaign's row of the entrance panel.
    MapUIController(MapModel& map, ManagementCenterModel& managementCenter, IWalletsProvider& wallets, MapUIView& view,
                    ManagementCenterView& building, const PanelServices& services,
                    Owned<IEntrancePanelRow> campaignRow);

    ManagementCenterUIController& ManagementCenter;
    CityManagementUIController& CityManagement;
    MapEntranceUIController& Entrance;
    MapAttractionUIController& Attraction;
};

namespace MapControllerFactory
{
/// `campaignRow` is the advertisement campaign's row of the entrance panel.
Owned<MapUIController> CreateMapUIController(MapModel& map, ManagementCenterModel& managementCenter,
                                             IWalletsProvider& wallets, MapUIView& view, ManagementCenterView& building,
                                             const PanelServices& services, Owned<IEntrancePanelRow> campaignRow);
}
}
