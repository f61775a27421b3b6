#pragma once

#include "ui/closeables/fullscreen_ui.h"
#include "ui/widgets/tab_selection_ui.h"

namespace Fennowick
{
/// One page of a panel.
template <class TabId>
class IPanelTabView
{
public:
    virtual ~IPanelTabView() = default;

    virtual TabId Id() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

/// What the venue, entrance and management panels share: a tab bar over their pages. A tap on a tab is only
/// reported; the panel's controller decides what opens.
template <class TabId>
class TabbedPanel : public ColoredFullscreenUI
{
public:
    Event<TabId> OnTabChanged;

    using ColoredFullscreenUI::Open;

    void Open(TabId tab)
    {
        for (IPanelTabView<TabId>* page : pages)
            page->Id() == tab ? page->Open() : page->Close();
        tabs->SetTabAsActive(static_cast<int>(tab));
        Open();
    }

    void HideTab(TabId tab) { tabs->HideTab(static_cast<int>(tab)); }
    void ShowTab(TabId tab) { tabs->ShowTab(static_cast<int>(tab)); }
    void SetTabInteractable(TabId tab, bool value) { tabs->SetTabInteractable(static_cast<int>(tab), value); }

protected:
    /// May be called again by the controller of every city.
    void InitializeTabs(std::vector<IPanelTabView<TabId>*> views)
    {
        pages = std::move(views);
        std::vector<int> ids;
        for (const IPanelTabView<TabId>* page : pages)
            ids.push_back(static_cast<int>(page->Id()));
        tabs->Setup(ids);
        tabSelected = tabs->OnTabSelected.Subscribe([this](int id) { OnTabChanged.Raise(static_cast<TabId>(id)); });
    }

    void SetTabNotificationActive(TabId tab, bool active)
    {
        tabs->GetTabById(static_cast<int>(tab)).SetNotificationActive(active);
    }

private:
    std::vector<IPanelTabView<TabId>*> pages;
    Subscription tabSelected;
};
}
