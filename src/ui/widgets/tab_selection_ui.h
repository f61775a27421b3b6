#pragma once

#include "engine/canvas/image.h"
#include "ui/widgets/button_behaviour_ui.h"
#include "ui/widgets/interactable.h"

#include <vector>

namespace Fennowick
{

/// One tab, with a look for when it is the active one and another for when it is not.
class TabButtonUI : public Component, public IInteractable
{
public:
    Event<int> OnSelected;
    int TabId = 0;

    static void Describe(auto& fields, auto& self)
    {
        fields("button", self.button)("activeTab", self.activeTab)("inactiveTab", self.inactiveTab);
        fields("activeTabNotification", self.activeTabNotification)("inactiveTabNotification",
                                                                    self.inactiveTabNotification);
    }

    void Setup(int tabId) { TabId = tabId; }
    void SetAsActive() { ShowLook(true); }
    void SetAsInactive() { ShowLook(false); }
    void SetNotificationActive(bool active);
    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }
    /// The text colour is that of the inactive look.
    void SetColors(Color activeColor, Color inactiveColor, Color textColor);

    bool Interactable() const override { return button->Interactable(); }
    void SetInteractable(bool value) override { button->SetInteractable(value); }

protected:
    void WhenCreated() override;

private:
    void ShowLook(bool isActive);

    Handle<ButtonBehaviourUI> button;
    Handle<Image> activeTab, inactiveTab;
    Handle<Node> activeTabNotification, inactiveTabNotification;
};

/// A bar of tabs. It reports every tap; the panel decides what to show, and marks the active tab. Asking for an id that
/// no tab carries throws.
class TabSelectionUI : public Component, public IInteractable
{
public:
    Event<int> OnTabSelected;

    /// Without `tabs`, it takes every tab below its node.
    static void Describe(auto& fields, auto& self) { fields("tabs", self.tabs); }

    /// In bar order, and at least one for each tab.
    void Setup(const std::vector<int>& tabIds);
    void SetTabAsActive(int tabId);
    TabButtonUI& GetTabById(int id) const;
    void HideTab(int tabId) { GetTabById(tabId).Hide(); }
    void ShowTab(int tabId) { GetTabById(tabId).Show(); }
    void SetTabInteractable(int tabId, bool interactable) { GetTabById(tabId).SetInteractable(interactable); }
    void SetColors(Color activeColor, Color inactiveColor, Color textColor);

    /// When any tab is.
    bool Interactable() const override;
    void SetInteractable(bool value) override;

protected:
    void WhenCreated() override;

private:
    const std::vector<Handle<TabButtonUI>>& Tabs() const;

    mutable std::vector<Handle<TabButtonUI>> tabs;
};

}
