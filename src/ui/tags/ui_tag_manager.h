#pragma once

#include "foundation/prelude.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Fennowick
{

namespace UITag
{
/// Off while the essential part of the tutorial runs.
constexpr const char* EssentialTutorialDisabled = "EssentialTutorialDisabled";
constexpr const char* BottomBar = "BottomBar";
constexpr const char* TopBar = "TopBar";
}

/// An element that is shown and hidden together with all others that carry one of its tags.
class ITaggedUI
{
public:
    virtual ~ITaggedUI() = default;

    /// Empty for an element that takes no part.
    virtual std::vector<std::string> UITags() const = 0;
    virtual void SetActive(bool active) = 0;

    /// Joins or leaves the tag manager of the running session, if there is one.
    void SubscribeSelf();
    void UnsubscribeSelf();
};

/// Remembers which tags are on, and switches the elements that carry them. Every tag starts on.
class UITagManager
{
public:
    /// Hides the element if one of its tags is off; never shows it.
    void SubscribeElement(ITaggedUI& item);
    void UnsubscribeElement(const ITaggedUI& item);

    /// An element with several tags follows the last switch of any of them.
    void SetTagActive(const std::string& tag, bool active);
    bool IsTagActive(const std::string& tag) const;

    static bool ContainsTag(const ITaggedUI& item, std::string_view tag);

private:
    std::vector<Handle<ITaggedUI>> taggedUIs;
    std::map<std::string, bool> tagStates;
};

}
