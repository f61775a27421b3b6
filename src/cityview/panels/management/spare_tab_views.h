/*
 * Provides pages that answer the tab interface for the prestige and epic upgrade ids. The prestige
 * page is a component that shows and hides its own node, and it reports a chosen city through its
 * event. The epic upgrade page has no node, so opening and closing it changes nothing.
 */
#pragma once

#include "cityview/panels/cities/map_visual_data.h"
#include "cityview/panels/management/management_center_ui_view.h"

// The pages for the management panel's other two tab ids. The panel lists neither: cities have a screen of their
// own, and epic upgrades are sold in each venue's panel.
namespace Fennowick
{
class PrestigeUnlockableElementUI final : public Component, public IInteractable
{
public:
    // Reading the state throws just as setting it does, so code that walks over interactables has
    // to leave these rows out.
    bool Interactable() const override { throw NotSupportedError("A prestige row takes no taps."); }
    void SetInteractable(bool) override { throw NotSupportedError("A prestige row takes no taps."); }
};

class ManagementCenterPrestigeTabUIView final : public Component, public IManagementCenterTabView
{
public:
    Event<MapId> OnUnlockablePrestigeMapClick;

    RowList<PrestigeUnlockableElementUI> UnlockableUIs;
    bool Initialized = false;

    static void Describe(auto& fields, auto& self)
    {
        fields("unlockableElementTemplate", self.UnlockableUIs.RowTemplate);
        fields("unlockableElementsContainer", self.UnlockableUIs.Container);
    }

    ManagementCenterTabId Id() const override { return ManagementCenterTabId::Prestige; }
    void Open() override { GetNode().SetActive(true); }
    void Close() override { GetNode().SetActive(false); }

    void Initialize(const std::vector<MapVisualData>&) { Initialized = true; }
    void CreateUnlockableElements(const std::vector<MapVisualData>&) {}
    // The row type has no click event of its own, so the caller supplies the city.
    void RaiseUnlockableElementClick(MapId map) { OnUnlockablePrestigeMapClick.Raise(map); }
};

// Not a component, unlike the prestige page, so it needs no registration and can be constructed
// directly.
class ManagementCenterPermanentTabUIView final : public IManagementCenterTabView
{
public:
    ManagementCenterTabId Id() const override { return ManagementCenterTabId::EpicUpgrades; }
    void Open() override {}
    void Close() override {}
};
}
