/*
 * Switches groups of interface elements on and off by tag. An element that registers is hidden at
 * that moment if one of its tags is off; later changes reach it through SetTagActive, which both
 * records the state and passes it to the registered carriers.
 */
#include "ui/tags/ui_tag_manager.h"

#include "ui/ui_manager.h"

#include <algorithm>

namespace Fennowick
{

void ITaggedUI::SubscribeSelf()
{
    if (UIManager* ui = UIManager::Current())
        ui->TagManager.SubscribeElement(*this);
}

void ITaggedUI::UnsubscribeSelf()
{
    if (UIManager* ui = UIManager::Current())
        ui->TagManager.UnsubscribeElement(*this);
}

void UITagManager::SubscribeElement(ITaggedUI& item)
{
    const std::vector<std::string> tags = item.UITags();
    if (tags.empty())
        return;
    taggedUIs.emplace_back(item);
    if (!std::ranges::all_of(tags, [this](const std::string& tag) { return IsTagActive(tag); }))
        item.SetActive(false);
}

void UITagManager::UnsubscribeElement(const ITaggedUI& item)
{
    // Entries whose element is gone are swept out in the same pass.
    std::erase_if(taggedUIs, [&item](const Handle<ITaggedUI>& entry) { return !entry || entry == &item; });
}

void UITagManager::SetTagActive(const std::string& tag, bool active)
{
    // Stored before the loop, so an element that registers during it is checked against the new
    // state.
    tagStates[tag] = active;
    // A copy: showing an element creates those inside it, and they register.
    for (const Handle<ITaggedUI>& item : std::vector(taggedUIs))
    {
        // A handle in the copy can be empty, for instance when switching one element has destroyed
        // another.
        if (item && ContainsTag(*item, tag))
            item->SetActive(active);
    }
}

bool UITagManager::IsTagActive(const std::string& tag) const
{
    const auto found = tagStates.find(tag);
    // A tag that has not been switched yet has no entry and counts as on.
    return found == tagStates.end() || found->second;
}

bool UITagManager::ContainsTag(const ITaggedUI& item, std::string_view tag)
{
    const std::vector<std::string> tags = item.UITags();
    return std::ranges::find(tags, tag) != tags.end();
}

}
