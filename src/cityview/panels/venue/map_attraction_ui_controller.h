#pragma once

#include "cityview/camera/ui_camera_movement.h"
#include "cityview/panels/panel_services.h"
#include "cityview/panels/tab_controller.h"
#include "cityview/scene/map_settings.h"
#include "economy/ids/workstation_id.h"
#include "ui/closeables/non_stackable_ui.h"
#include "ui/lazy_view.h"

#include <optional>
#include <vector>

namespace Fennowick
{
class EpicUpgradeUIView;
class IMapAttractionModel;
class MapAttractionCommonUpgradesCollectionUIView;
class MapAttractionCommonUpgradesUIController;
class MapAttractionUIView;
enum class AttractionTabId;

/// The venue panel's page of upgrades. It moves the rows, the selector and the camera from one built venue to
/// the next.
class MapAttractionCommonUpgradesCollectionUIController final : public Disposable, public IAttractionTabUIController
{
public:
    MapAttractionCommonUpgradesCollectionUIController(std::vector<IMapAttractionModel*> attractions,
                                                      const IMapSettings& mapSettings, const PanelServices& services);

    Event<WorkstationId> OnAttractionChanged;

    void SetView(MapAttractionCommonUpgradesCollectionUIView& page, EpicUpgradeUIView& epicUpgrades);
    AttractionTabId Id() const override;
    /// Does nothing for a venue that is not built.
    void Enable(WorkstationId id) override;
    void Disable() override;

private:
    void WhenDisposed() override { currentController.Reset(); }
    void ChangeCurrentAttraction(WorkstationId id);
    void UpdateSelectableAttractions();

    std::vector<IMapAttractionModel*> attractions;
    const IMapSettings& mapSettings;
    UICameraMovement camera;
    Owned<MapAttractionCommonUpgradesUIController> currentController;
    Handle<MapAttractionCommonUpgradesCollectionUIView> view;
    Handle<EpicUpgradeUIView> epicUpgradeView;
    std::optional<WorkstationId> currentWorkstation;
};

/// Opens the venue panel when a built venue is tapped, and gives the camera back when it closes.
class MapAttractionUIController final : public Disposable, public INonStackableUI
{
public:
    MapAttractionUIController(const std::vector<IMapAttractionModel*>& attractions, LazyView<MapAttractionUIView> view,
                              const IMapSettings& mapSettings, const PanelServices& services);

    void Close() override;

private:
    void WhenDisposed() override;
    void Enable(WorkstationId id);
    void SetupView();
    void HandleTabChanged(AttractionTabId tab);
    void Disable();

    LazyView<MapAttractionUIView> view;
    const IMapSettings& mapSettings;
    ISoundEffectsModel& sounds;
    /// Remembers where the camera was before the panel opened, however often the page moves it afterwards.
    UICameraMovement camera;
    MapAttractionCommonUpgradesCollectionUIController& commonUpgradesTab;
    WorkstationId interactedAttraction = WorkstationId::Invalid;
};
}
