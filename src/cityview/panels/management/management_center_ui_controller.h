#pragma once

#include "cityview/camera/ui_camera_movement.h"
#include "cityview/panels/panel_services.h"
#include "economy/ids/workstation_id.h"
#include "ui/closeables/non_stackable_ui.h"
#include "ui/lazy_view.h"

namespace Fennowick
{
class AttractionUnlockableElementUI;
class IManagementCenterModel;
class ManagementCenterBuildTabUIView;
class ManagementCenterUIView;
enum class ManagementCenterTabId;

/// The controller of one page of the management panel.
class IManagementCenterTabController
{
public:
    virtual ~IManagementCenterTabController() = default;

    virtual ManagementCenterTabId Id() const = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

/// Gives each row of the build list its look, keeps the prices in step with the wallet, and builds on a tap.
class ManagementCenterBuildTabController final : public Disposable, public IManagementCenterTabController
{
public:
    ManagementCenterBuildTabController(IManagementCenterModel& model, ISoftCurrencyWalletModel& wallet,
                                       ISoundEffectsModel& sounds);

    void SetView(ManagementCenterBuildTabUIView& list);
    ManagementCenterTabId Id() const override;
    void Enable() override;
    void Disable() override { subscriptions.Clear(); }

private:
    void EvaluateUnlockableEntities();
    void EvaluateUnlockableEntity(AttractionUnlockableElementUI& row);
    void EvaluateEntityUnlockButtonsInteractability();
    void BuildEntity(WorkstationId id);
    void HandleEntityBuilt();

    IManagementCenterModel& model;
    ISoftCurrencyWalletModel& wallet;
    ISoundEffectsModel& sounds;
    Handle<ManagementCenterBuildTabUIView> view;
};

/// Opens the management panel for a tap on the building, on its badge or on an empty plot. A build closes it and
/// leaves the camera to the build animation.
class ManagementCenterUIController final : public Disposable, public INonStackableUI
{
public:
    ManagementCenterUIController(IManagementCenterModel& model, LazyView<ManagementCenterUIView> view,
                                 const PanelServices& services);

    void Close() override;

private:
    void WhenDisposed() override;
    void Enable();
    void SetupView();
    void HandleTabChanged(ManagementCenterTabId tab);
    void Disable();
    void HandleEntityBuilt();

    IManagementCenterModel& model;
    LazyView<ManagementCenterUIView> view;
    ISoundEffectsModel& sounds;
    UICameraMovement camera;
    ManagementCenterBuildTabController& buildTab;
    bool viewIsSetUp = false;
    bool restoreCamera = true;
};
}
