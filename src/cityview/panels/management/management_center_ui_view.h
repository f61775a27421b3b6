/*
 * Declares the management panel and its build page. The panel hands that page to its base, which
 * opens the page whose id matches the requested tab and closes the others. Initialize has to run
 * before a tab is opened, because the list of pages is empty until then.
 */
#pragma once

#include "cityview/panels/management/attraction_unlockable_element_ui.h"
#include "cityview/panels/row_list.h"
#include "cityview/panels/tabbed_panel.h"
#include "engine/canvas/scroll_rect.h"

namespace Fennowick
{
// The values double as the tab bar's integer ids: Build is 0, Prestige 1 and EpicUpgrades 2.
// Reordering them changes which tab each id addresses.
enum class ManagementCenterTabId
{
    Build,
    Prestige,
    EpicUpgrades,
};

using IManagementCenterTabView = IPanelTabView<ManagementCenterTabId>;

/// The list of the city's venues, built and still to build.
class ManagementCenterBuildTabUIView final : public Component, public IManagementCenterTabView
{
public:
    Event<WorkstationId> OnUnlockableEntityClick;

    RowList<AttractionUnlockableElementUI> UnlockableUIs;
    Handle<ScrollRect> ScrollList;

    static void Describe(auto& fields, auto& self)
    {
        fields("unlockableElementTemplate", self.UnlockableUIs.RowTemplate);
        fields("unlockableElementsContainer", self.UnlockableUIs.Container)("scrollList", self.ScrollList);
    }

    ManagementCenterTabId Id() const override { return ManagementCenterTabId::Build; }
    void Open() override { GetNode().SetActive(true); }
    void Close() override { GetNode().SetActive(false); }

    void Initialize(const std::vector<UnlockableEntityVisualData>& venues);
    // The position is a fraction of the scroll range, so 1 means the same end however many rows
    // are shown.
    void ResetScroll() { ScrollList->SetVerticalNormalizedPosition(1); }
};

/// The management centre's panel. One panel serves every city.
class ManagementCenterUIView final : public TabbedPanel<ManagementCenterTabId>
{
public:
    Handle<ManagementCenterBuildTabUIView> BuildTab;

    static void Describe(auto& fields, auto& self)
    {
        TabbedPanel::Describe(fields, self);
        fields("buildTabContents", self.BuildTab);
    }

    // A repeated call replaces the pages and the tab subscription instead of adding to them.
    void Initialize() { InitializeTabs({BuildTab.Get()}); }
    void SetBuildNotificationActive(bool active) { SetTabNotificationActive(ManagementCenterTabId::Build, active); }
    void SetEpicNotificationActive(bool active)
    {
        SetTabNotificationActive(ManagementCenterTabId::EpicUpgrades, active);
    }
    void ResetScroll() { BuildTab->ResetScroll(); }
};
}
