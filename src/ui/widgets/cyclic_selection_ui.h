/*
 * Steps through a list that it does not own. `Setup` hands over functions that give the elements,
 * the current one and the comparison; each step calls them afresh, so changes to the list need no
 * notice, except that the arrows are only re-evaluated by `EvaluateVisibility`. The target goes
 * out through `OnTargetChanged`, and the position is not stored here. `Setup` must come before any
 * step.
 */
#pragma once

#include "engine/canvas/button.h"
#include "foundation/prelude.h"
#include "foundation/text/format.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Fennowick
{

/// Two arrows that step through a list and wrap round at its ends. It only says where to go: whoever listens makes
/// that element the current one. Derive from it and register the subclass.
template <class T>
class CyclicSelectionUI : public Component
{
public:
    Event<T> OnTargetChanged;

    static void Describe(auto& fields, auto& self)
    {
        fields("nextElementButton", self.nextElementButton)("previousElementButton", self.previousElementButton);
    }

    virtual void Setup(std::function<std::vector<T>()> getPossibleElements, std::function<T()> getCurrentElement,
                       std::function<bool(const T&, const T&)> equality = std::equal_to<T>())
    {
        getPossibleElementsFn = std::move(getPossibleElements);
        getCurrentElementFn = std::move(getCurrentElement);
        equalityFn = std::move(equality);
        EvaluateVisibility();
    }

    /// The arrows show only when there is somewhere to go.
    void EvaluateVisibility()
    {
        // The component can be enabled before `Setup` has run, and there is no list to ask then.
        if (getPossibleElementsFn)
            SetArrowsActive(getPossibleElementsFn().size() > 1);
    }

    void SetArrowsActive(bool active)
    {
        nextElementButton->GetNode().SetActive(active);
        previousElementButton->GetNode().SetActive(active);
    }

    void GoToNextElement() { GoToElement(1); }
    void GoToPreviousElement() { GoToElement(-1); }
    void GoToCurrentElement() { GoToElement(0); }

    /// Throws if the current element is not in the list.
    void GoToElement(int offset)
    {
        const std::vector<T> elements = getPossibleElementsFn();
        // An offset of 0 passes even when the component is disabled or the list has one element,
        // so `GoToCurrentElement` still announces the current one.
        if (offset != 0 && (!IsEnabled() || elements.size() < 2))
            return;
        const T current = getCurrentElementFn();
        const auto found =
            std::ranges::find_if(elements, [&](const T& element) { return equalityFn(element, current); });
        // An empty list ends here as well, so the remainder below is never taken by zero.
        if (found == elements.end())
        {
            std::string list;
            for (const T& element : elements)
                list += (list.empty() ? "" : ", ") + NameOf(element);
            throw InvalidOperationError(
                fmt::format("Offset out of range. Current Element: {} Possible Elements: [{}] Offset: {}",
                            NameOf(current), list, offset));
        }
        // The count is signed, because the sum below can be negative. With three elements, going
        // back from index 0 gives -1 % 3 = -1, then -1 + 3 = 2, the last one. Going on from index
        // 2 gives 3 % 3 = 0, the first.
        const auto count = std::ssize(elements);
        OnTargetChanged.Raise(
            elements[static_cast<size_t>(((found - elements.begin() + offset) % count + count) % count)]);
    }

protected:
    void WhenCreated() override
    {
        subscriptions += nextElementButton->OnClick.Subscribe([this] { GoToNextElement(); });
        subscriptions += previousElementButton->OnClick.Subscribe([this] { GoToPreviousElement(); });
    }

    void WhenEnabled() override { EvaluateVisibility(); }

private:
    static std::string NameOf(const T& element)
    {
        // Described enums are printed by name. Other types need a `ToText`, even though the text
        // is used only in the error message.
        if constexpr (DescribedEnum<T>)
            return EnumName(element);
        else
            return ToText(element);
    }

    Handle<Button> nextElementButton, previousElementButton;
    std::function<std::vector<T>()> getPossibleElementsFn;
    std::function<T()> getCurrentElementFn;
    std::function<bool(const T&, const T&)> equalityFn;
};

}
