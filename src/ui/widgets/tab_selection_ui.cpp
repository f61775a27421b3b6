/*
 * Carries a tap from a tab's button to the bar's listeners: the button raises the tab's event with
 * its id, and the bar raises its own with the same id. A tap does not change the look here; the
 * listener has to call SetTabAsActive. The bar's methods reach the tabs through Tabs(), which
 * fills the list on first use.
 */
#include "ui/widgets/tab_selection_ui.h"

#include "engine/canvas/text.h"

#include <algorithm>

namespace Fennowick
{

REGISTER_COMPONENT(TabButtonUI);
REGISTER_COMPONENT(TabSelectionUI);

void TabButtonUI::WhenCreated()
{
    // The id is read at the moment of the tap, so ids given by Setup after creation are the ones
    // reported.
    subscriptions += button->OnClick.Subscribe([this] { OnSelected.Raise(TabId); });
}

void TabButtonUI::ShowLook(bool isActive)
{
    activeTab->GetNode().SetActive(isActive);
    inactiveTab->GetNode().SetActive(!isActive);
}

void TabButtonUI::SetNotificationActive(bool active)
{
    activeTabNotification->SetActive(active);
    inactiveTabNotification->SetActive(active);
}

void TabButtonUI::SetColors(Color activeColor, Color inactiveColor, Color textColor)
{
    activeTab->SetTint(activeColor);
    inactiveTab->SetTint(inactiveColor);
    // The label lies under the inactive look, which is hidden while the tab is active, so hidden
    // nodes are searched too.
    if (auto* label = inactiveTab->GetNode().GetComponentInChildren<Text>(Search::IncludeInactive))
        label->SetTint(textColor);
}

void TabSelectionUI::WhenCreated()
{
    for (const Handle<TabButtonUI>& tab : Tabs())
    {
        subscriptions += tab->OnSelected.Subscribe([this](int tabId) {
            if (!OnTabSelected.HasSubscribers())
                Log::Warning("No listeners for OnTabSelected");
            OnTabSelected.Raise(tabId);
        });
    }
}

const std::vector<Handle<TabButtonUI>>& TabSelectionUI::Tabs() const
{
    // Found tabs are kept, so tabs added later are not noticed. A list given in the fields is used
    // as it is.
    if (tabs.empty())
    {
        for (TabButtonUI* tab : GetNode().GetComponentsInChildren<TabButtonUI>(Search::IncludeInactive))
            tabs.emplace_back(tab);
    }
    return tabs;
}

void TabSelectionUI::Setup(const std::vector<int>& tabIds)
{
    // Tabs() must come first, since the lines below read the list directly. Four ids for three
    // tabs leave the last unused; two ids throw.
    if (tabIds.size() < Tabs().size())
        throw ArgumentError(fmt::format("{} ids for {} tabs", tabIds.size(), tabs.size()));
    for (size_t index = 0; index < tabs.size(); ++index)
        tabs[index]->Setup(tabIds[index]);
}

void TabSelectionUI::SetTabAsActive(int tabId)
{
    // An id that no tab carries turns all tabs inactive, without an error.
    for (const Handle<TabButtonUI>& tab : Tabs())
        tab->TabId == tabId ? tab->SetAsActive() : tab->SetAsInactive();
}

TabButtonUI& TabSelectionUI::GetTabById(int id) const
{
    // If two tabs share an id, the first in the list is returned.
    const auto found = std::ranges::find_if(Tabs(), [id](const Handle<TabButtonUI>& tab) { return tab->TabId == id; });
    if (found == tabs.end())
        throw InvalidOperationError("Sequence contains no matching element");
    return **found;
}

void TabSelectionUI::SetColors(Color activeColor, Color inactiveColor, Color textColor)
{
    for (const Handle<TabButtonUI>& tab : Tabs())
        tab->SetColors(activeColor, inactiveColor, textColor);
}

bool TabSelectionUI::Interactable() const
{
    // A bar without tabs counts as not interactable.
    return std::ranges::any_of(Tabs(), [](const Handle<TabButtonUI>& tab) { return tab->Interactable(); });
}

void TabSelectionUI::SetInteractable(bool value)
{
    for (const Handle<TabButtonUI>& tab : Tabs())
        tab->SetInteractable(value);
}

}
