#pragma once

#include "foundation/prelude.h"
#include "foundation/text/format.h"

#include <algorithm>
#include <deque>

namespace Fennowick
{

/// One row of a filter, which is ticked or not.
class CollectibleCardFilterOption
{
public:
    /// With the new state, and whether the player chose it.
    Event<bool, bool> OnSelectedChange;

    bool Selected() const { return selected; }

    void SetSelected(bool value, bool userInput)
    {
        if (std::exchange(selected, value) != value)
            OnSelectedChange.Raise(value, userInput);
    }

private:
    bool selected = false;
};

using ICollectibleCardFilterEntryModel = CollectibleCardFilterOption;

template <class T>
class CollectibleCardFilterEntryModel : public CollectibleCardFilterOption
{
public:
    const T Value;

    explicit CollectibleCardFilterEntryModel(T value) : Value(std::move(value)) {}
};

/// Narrows the album to some rarities, sports or countries. Everything starts unticked. The select-all row and the
/// others follow each other, but only when the player taps.
template <class T>
class CollectibleCardFilterModel
{
public:
    Event<> OnOpen, OnClose;
    CollectibleCardFilterOption SelectAllOption;
    std::deque<CollectibleCardFilterEntryModel<T>> Entries;

    /// The options are all different.
    explicit CollectibleCardFilterModel(const std::vector<T>& options)
    {
        for (const T& option : options)
            subscriptions += Entries.emplace_back(option).OnSelectedChange.Subscribe([this](bool, bool userInput) {
                if (userInput)
                    SelectAllOption.SetSelected(std::ranges::all_of(Entries, &CollectibleCardFilterOption::Selected),
                                                false);
            });
        subscriptions += SelectAllOption.OnSelectedChange.Subscribe([this](bool selected, bool userInput) {
            if (userInput)
                SelectEntries(selected);
        });
    }

    /// Throws for a value that is not among the options.
    bool Matches(const T& value) const
    {
        for (const auto& entry : Entries)
            if (entry.Value == value)
                return entry.Selected();
        throw NotSupportedError(
            Format("{0} is not a valid option for filter of type {1}", value, ShortTypeName(typeid(T))));
    }

    void Open() { OnOpen.Raise(); }
    void Close() { OnClose.Raise(); }

    /// Ticks everything.
    void Reset()
    {
        SelectAllOption.SetSelected(true, false);
        SelectEntries(true);
    }

private:
    void SelectEntries(bool selected)
    {
        for (auto& entry : Entries)
            entry.SetSelected(selected, false);
    }

    Subscriptions subscriptions;
};

}
