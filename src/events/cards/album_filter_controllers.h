#pragma once

#include "events/cards/album_views.h"
#include "events/cards/card_collection_model.h"
#include "ui/lazy_view.h"

namespace Fennowick
{

/// Binds one row of the dropdown to an option, for as long as the dropdown is open.
class CollectibleCardFilterEntryUIController : public Disposable
{
public:
    Handle<CollectibleFilterEntryUIView> View;

    explicit CollectibleCardFilterEntryUIController(CollectibleFilterEntryUIView& view);

    void Setup(CollectibleCardFilterOption& option);
    void Clear();

private:
    void WhenDisposed() override { Clear(); }

    CollectibleCardFilterOption* model = nullptr;
    Subscription selectedChange;
};

/// The one dropdown behind every filter tab. Its rows are bound afresh each time it opens.
class FilterDropdownUIController : public Disposable
{
public:
    struct Row
    {
        CollectibleCardFilterOption& Option;
        std::string Text;
        Sprite Icon;
    };

    /// The player has confirmed.
    Event<> OnFilterApplied;

    explicit FilterDropdownUIController(LazyView<FilterDropdownUIView> view) : view(std::move(view)) {}

    void Enable(CollectibleCardFilterOption& selectAll, const std::vector<Row>& rows, Vector3 position);
    void Disable();

private:
    void AddEntry(CollectibleFilterEntryUIView& row);

    LazyView<FilterDropdownUIView> view;
    /// The select-all row comes first.
    std::vector<CollectibleCardFilterEntryUIController*> entries;
};

/// The album's filter bar. Ticks stay in the filters when a dropdown is closed, and count at the next confirmation.
class CollectibleCardFilterSelectionController : public Disposable
{
public:
    CollectibleCardFilterSelectionController(CollectibleCardCollectionModel& model, TabSelectionUI& tabs,
                                             FilterDropdownUIController& dropdown);

    /// Releases the pressed tab and closes its dropdown.
    void Disable();

private:
    void HandleTabChanged(FilterTabId id);
    CollectionCardFilterButtonUIView& GetTabView(FilterTabId id) const;

    CollectibleCardCollectionModel& model;
    Handle<TabSelectionUI> tabs;
    FilterDropdownUIController& dropdown;
    std::optional<FilterTabId> pressedTab;
};

}
