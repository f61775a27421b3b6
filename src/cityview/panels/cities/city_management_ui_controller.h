#pragma once

#include "cityview/camera/ui_camera_movement.h"
#include "cityview/panels/panel_services.h"
#include "economy/ids/map_id.h"
#include "foundation/timers/unique_coroutine.h"
#include "ui/closeables/non_stackable_ui.h"
#include "ui/lazy_view.h"

#include <map>
#include <memory>

namespace Fennowick
{
class CityManagementUIView;
class CitySelectionElementUI;
class IWalletsProvider;
class ManagementCenterModel;
class ManagementCenterView;
class MapIdleRewardManager;
class OpenCityManagementButton;

/// The city list: where each city stands, what the others have earned meanwhile, and the way to visit one or to
/// buy the next. While it is open the camera shows the whole city, without its guests.
class CityManagementUIController final : public Disposable, public INonStackableUI
{
public:
    CityManagementUIController(ManagementCenterModel& model, IWalletsProvider& wallets,
                               LazyView<CityManagementUIView> view, ManagementCenterView& building,
                               const PanelServices& services);
    ~CityManagementUIController() override;

    void Close() override;

private:
    void WhenDisposed() override;
    void Enable();
    void SetupView();
    void OnClosed();
    void ShowGuests(bool shown);

    void SyncView();
    void EvaluateCityState(CitySelectionElementUI& row);
    void EvaluateInteractability();
    void HandleMapPreviewClick(MapId map);

    Routine IdleRewardUpdateRoutine();
    void CreateIdleRewardManagers();
    void UpdateIdleReward();

    ManagementCenterModel& model;
    IWalletsProvider& wallets;
    LazyView<CityManagementUIView> view;
    PanelServices services;
    UICameraMovement cameraMovement;
    /// Never disposed: that would count as leaving those cities now, and lose what they have earned.
    std::map<MapId, std::unique_ptr<MapIdleRewardManager>> idleRewardManagers;
    UniqueCoroutine idleRewardRoutine;
    Subscriptions whileOpen;
};

/// The bottom bar's button for the city list, which trembles while the next city can be bought.
class OpenCityManagementButtonUIController final : public Disposable
{
public:
    OpenCityManagementButtonUIController(ManagementCenterModel& model, OpenCityManagementButton& button);
};
}
