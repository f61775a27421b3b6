/*
 * Runs the venue panel on two levels. The outer controller answers a tap on a built venue: it
 * prepares the panel once, focuses the camera and enables the page. The page then binds the rows
 * to that venue through ChangeCurrentAttraction, which also serves the selector's arrows, and
 * raises OnAttractionChanged so that the outer controller can recolour the panel and remember the
 * venue. Closing the panel disables the page and returns the camera.
 */
#include "cityview/panels/venue/map_attraction_ui_controller.h"

#include "city/venues/attraction.h"
#include "cityview/panels/venue/attraction_upgrades_controller.h"
#include "cityview/panels/venue/map_attraction_ui_view.h"
#include "economy/visuals/workstation_id_extensions.h"
#include "ui/audio/sound_effects_model.h"

#include <algorithm>

namespace Fennowick
{
namespace
{
// Throws for an id that the city lacks, so callers can use the reference without a check. The list
// must hold no null pointers, since the search reads Id through them.
IMapAttractionModel& FindAttraction(const std::vector<IMapAttractionModel*>& attractions, WorkstationId id)
{
    const auto found = std::ranges::find(attractions, id, &IMapAttractionModel::Id);
    if (found == attractions.end())
        throw KeyNotFoundError("The city has no " + EnumName(id) + ".");
    return **found;
}
}

MapAttractionCommonUpgradesCollectionUIController::MapAttractionCommonUpgradesCollectionUIController(
    std::vector<IMapAttractionModel*> attractions, const IMapSettings& mapSettings, const PanelServices& services)
    : attractions(std::move(attractions)), mapSettings(mapSettings), camera(services.Camera, services.City),
      currentController(MakeOwned<MapAttractionCommonUpgradesUIController>(services))
{
}

void MapAttractionCommonUpgradesCollectionUIController::SetView(MapAttractionCommonUpgradesCollectionUIView& page,
                                                                EpicUpgradeUIView& epicUpgrades)
{
    view = page;
    epicUpgradeView = epicUpgrades;
}

AttractionTabId MapAttractionCommonUpgradesCollectionUIController::Id() const
{
    return AttractionTabId::CommonUpgrades;
}

void MapAttractionCommonUpgradesCollectionUIController::Enable(WorkstationId id)
{
    if (!FindAttraction(attractions, id).IsEntityBuilt())
        return;
    // Each Enable adds these again, so Disable must come between two calls; HandleTabChanged sees
    // to that.
    subscriptions += view->OnAttractionChanged.Subscribe([this](WorkstationId next) { ChangeCurrentAttraction(next); });
    // Unbuilt venues are watched too, so that one finished while the page is open joins the
    // selector's list.
    for (IMapAttractionModel* attraction : attractions)
        subscriptions += attraction->OnAttractionBuilt.Subscribe([this] { UpdateSelectableAttractions(); });
    ChangeCurrentAttraction(id);
    view->Open();
}

void MapAttractionCommonUpgradesCollectionUIController::Disable()
{
    subscriptions.Clear();
    currentController->Disable();
}

void MapAttractionCommonUpgradesCollectionUIController::ChangeCurrentAttraction(WorkstationId id)
{
    currentController->Disable();
    currentController->Setup(FindAttraction(attractions, id), *view->CurrentAttractionView, *epicUpgradeView);
    currentController->Enable();
    // The list goes first: SetAttraction reads the map settings that this call stores in the view,
    // and redraws the dots from the new list.
    UpdateSelectableAttractions();
    view->SetAttraction(id);
    // The camera moves only on a change. With nothing stored the first venue moves it, the same
    // venue again does not, and another one does.
    if (std::exchange(currentWorkstation, id) != id)
        camera.FocusCamera(WorkstationIdExtensions::ToInterestPoint(id));
    OnAttractionChanged.Raise(id);
}

void MapAttractionCommonUpgradesCollectionUIController::UpdateSelectableAttractions()
{
    std::vector<WorkstationId> built;
    for (const IMapAttractionModel* attraction : attractions)
        if (attraction->IsEntityBuilt())
            built.push_back(attraction->Id());
    view->Initialize(std::move(built), mapSettings);
}

MapAttractionUIController::MapAttractionUIController(const std::vector<IMapAttractionModel*>& attractions,
                                                     LazyView<MapAttractionUIView> lazyView,
                                                     const IMapSettings& mapSettings, const PanelServices& services)
    : view(std::move(lazyView)), mapSettings(mapSettings), sounds(services.Sounds),
      camera(services.Camera, services.City),
      commonUpgradesTab(Own<MapAttractionCommonUpgradesCollectionUIController>(attractions, mapSettings, services))
{
    subscriptions += commonUpgradesTab.OnAttractionChanged.Subscribe([this](WorkstationId id) {
        // A later tab change enables the page with this id, so it must follow the arrows and not
        // stay at the venue first tapped.
        interactedAttraction = id;
        view.Value()->SetColor(id);
    });
    for (IMapAttractionModel* attraction : attractions)
    {
        subscriptions += attraction->OnInteraction.Subscribe([this, attraction] {
            if (attraction->IsEntityBuilt()) // an empty plot opens the management centre instead
                Enable(attraction->Id());
        });
    }
}

void MapAttractionUIController::Close()
{
    if (MapAttractionUIView* panel = Existing(view))
        panel->Close();
}

void MapAttractionUIController::WhenDisposed()
{
    // The panel stays for the next city, and must not go on showing this one.
    subscriptions.Clear();
    // With the subscriptions gone, an OnClose from the panel no longer reaches Disable, so this
    // close plays no sound from here and does not restore the camera.
    Close();
}

void MapAttractionUIController::Enable(WorkstationId id)
{
    OnOpen.Raise(*this);
    // Invalid marks the first opening. The id is set just below and not cleared on closing, so the
    // panel's events are subscribed only once.
    if (interactedAttraction == WorkstationId::Invalid)
        SetupView();
    interactedAttraction = id;
    camera.FocusCamera(WorkstationIdExtensions::ToInterestPoint(id));
    HandleTabChanged(AttractionTabId::CommonUpgrades);
    sounds.PlayEntityUI();
}

void MapAttractionUIController::SetupView()
{
    MapAttractionUIView& panel = *view.Value();
    panel.Initialize(mapSettings);
    commonUpgradesTab.SetView(*panel.CommonUpgradesTabContents, *panel.EpicUpgrades);
    subscriptions += panel.OnTabChanged.Subscribe([this](AttractionTabId tab) { HandleTabChanged(tab); });
    subscriptions += panel.OnClose.Subscribe([this] { Disable(); });
}

void MapAttractionUIController::HandleTabChanged(AttractionTabId tab)
{
    commonUpgradesTab.Disable();
    if (tab == AttractionTabId::CommonUpgrades)
        commonUpgradesTab.Enable(interactedAttraction);
    view.Value()->Open(tab);
}

void MapAttractionUIController::Disable()
{
    commonUpgradesTab.Disable();
    sounds.PlayEntityUI();
    camera.RestoreLastPosition();
}
}
