#pragma once

#include "cityview/camera/ui_camera_movement.h"
#include "cityview/panels/panel_services.h"
#include "cityview/panels/tab_controller.h"
#include "ui/closeables/non_stackable_ui.h"
#include "ui/lazy_view.h"

namespace Fennowick
{
class IEntrancePanelRow;
class EpicUpgradeUIController;
class IGuestRate;
class IMapEntranceModel;
class MapEntranceCommonUpgradeUIView;
class MapEntranceUIView;
enum class EntranceTabId;

/// Shows the entrance's figures and prices in the panel's rows, and buys what the player taps.
class MapEntranceCommonUpgradesUIController final : public Disposable, public IEntranceTabUIController
{
public:
    MapEntranceCommonUpgradesUIController(IMapEntranceModel& model, IGuestRate& guests, const PanelServices& services);

    void SetView(MapEntranceCommonUpgradeUIView& rows);
    EntranceTabId Id() const override;
    /// The entrance is the only thing it shows.
    void Enable(WorkstationId id) override;
    void Disable() override { subscriptions.Clear(); }

private:
    void SyncView();
    void SetQueueData();
    void SetRoundTimeData();
    void EvaluateUpgradeButtonsInteractability();
    void UpgradeQueue();
    void UpgradeRoundTime();
    void HandleEpicUpgradeBought(int id);

    IMapEntranceModel& model;
    IGuestRate& guests;
    PanelServices services;
    Handle<MapEntranceCommonUpgradeUIView> view;
};

/// Opens the entrance panel when the entrance is tapped, and gives the camera back when it closes.
class MapEntranceUIController final : public Disposable, public INonStackableUI
{
public:
    MapEntranceUIController(IMapEntranceModel& model, IGuestRate& guests, LazyView<MapEntranceUIView> view,
                            const PanelServices& services, Owned<IEntrancePanelRow> campaignRow);

    void Close() override;

private:
    void WhenDisposed() override;
    void Enable();
    void SetupView();
    void HandleTabChanged(EntranceTabId tab);
    void Disable();

    LazyView<MapEntranceUIView> view;
    ISoundEffectsModel& sounds;
    UICameraMovement camera;
    MapEntranceCommonUpgradesUIController& commonUpgradesTab;
    Owned<EpicUpgradeUIController> epicUpgrades;
    Owned<IEntrancePanelRow> productionMultiplierController;
    bool viewIsSetUp = false;
};
}
