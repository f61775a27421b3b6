#include "events/cards/album_filter_controllers.h"

#include "economy/visuals/workstation_visual_databases.h"
#include "economy/visuals/workstation_visual_settings.h"
#include "engine/canvas/layout.h"
#include "engine/resources/resources.h"
#include "events/cards/card_looks.h"

namespace Fennowick
{

namespace
{

using Row = FilterDropdownUIController::Row;

/// Rarities and sports go by their members' names, which other languages translate.
std::string OptionName(const std::string& member)
{
    const std::string* translation = Localization::Find("Main/album_option_" + member);
    return translation ? *translation : member;
}

Row RowOf(CollectibleCardFilterEntryModel<CollectibleCardRarity>& entry)
{
    return {entry, OptionName(EnumName(entry.Value)), RarityDatabase::Instance()->Get(entry.Value).Icon};
}

Row RowOf(CollectibleCardFilterEntryModel<WorkstationVisualId>& entry)
{
    const Sprite icon = WorkstationVisualElementsDatabase::Instance().GetById(entry.Value).Icon;
    return {entry, OptionName(EnumName(entry.Value)), icon};
}

Row RowOf(CollectibleCardFilterEntryModel<CountryInfo>& entry)
{
    return {entry, entry.Value.LocalizedName(), entry.Value.Icon()};
}

template <class T>
void ShowOptions(FilterDropdownUIController& dropdown, CollectibleCardFilterModel<T>& filter, Vector3 position)
{
    std::vector<Row> rows;
    for (auto& entry : filter.Entries)
        rows.push_back(RowOf(entry));
    dropdown.Enable(filter.SelectAllOption, rows, position);
}

}

CollectibleCardFilterEntryUIController::CollectibleCardFilterEntryUIController(CollectibleFilterEntryUIView& view)
    : View(view)
{
    subscriptions += view.OnClick.Subscribe([this] {
        if (model)
            model->SetSelected(!model->Selected(), true);
    });
}

void CollectibleCardFilterEntryUIController::Setup(CollectibleCardFilterOption& option)
{
    model = &option;
    selectedChange = option.OnSelectedChange.Subscribe([this](bool selected, bool) { View->SetSelected(selected); });
    View->SetSelected(option.Selected());
}

void CollectibleCardFilterEntryUIController::Clear()
{
    model = nullptr;
    selectedChange = {};
}

void FilterDropdownUIController::Enable(CollectibleCardFilterOption& selectAll, const std::vector<Row>& rows,
                                        Vector3 position)
{
    FilterDropdownUIView& dropdown = *view.Value();
    if (entries.empty())
    {
        subscriptions += dropdown.OnFilterApplied.Subscribe([this] { OnFilterApplied.Raise(); });
        AddEntry(*dropdown.SelectAllEntry);
    }
    Node* list = dropdown.SelectAllEntry->GetNode().Parent();
    while (entries.size() <= rows.size())
        AddEntry(Resources::Instantiate<CollectibleFilterEntryUIView>("CollectibleFilterEntryUIView", list));

    entries.front()->Setup(selectAll);
    for (size_t index = 0; index + 1 < entries.size(); ++index)
    {
        CollectibleCardFilterEntryUIController& entry = *entries[index + 1];
        entry.View->GetNode().SetActive(index < rows.size());
        if (index >= rows.size())
            continue;
        entry.Setup(rows[index].Option);
        entry.View->SetText(rows[index].Text);
        entry.View->SetIcon(rows[index].Icon);
    }

    dropdown.SetActive(true);
    Layout::Flush();
    dropdown.GetNode().SetPosition(position);
    dropdown.ResetScrollPosition();
}

void FilterDropdownUIController::AddEntry(CollectibleFilterEntryUIView& row)
{
    const std::vector<Color>& colors = view.Value()->PatternColors;
    row.SetBackgroundColor(colors[entries.size() % colors.size()]);
    entries.push_back(&Own<CollectibleCardFilterEntryUIController>(row));
}

void FilterDropdownUIController::Disable()
{
    for (CollectibleCardFilterEntryUIController* entry : entries)
        entry->Clear();
    if (FilterDropdownUIView* dropdown = Existing(view))
        dropdown->Withdraw();
}

CollectibleCardFilterSelectionController::CollectibleCardFilterSelectionController(
    CollectibleCardCollectionModel& model, TabSelectionUI& tabs, FilterDropdownUIController& dropdown)
    : model(model), tabs(tabs), dropdown(dropdown)
{
    subscriptions += tabs.OnTabSelected.Subscribe([this](int id) { HandleTabChanged(static_cast<FilterTabId>(id)); });
    subscriptions += dropdown.OnFilterApplied.Subscribe([this] {
        this->model.ApplyFilters();
        Disable();
    });
}

void CollectibleCardFilterSelectionController::HandleTabChanged(FilterTabId id)
{
    const bool wasPressed = pressedTab == id;
    Disable();
    if (wasPressed)
        return;

    pressedTab = id;
    CollectionCardFilterButtonUIView& tab = GetTabView(id);
    tab.SetPressed(true);
    switch (id)
    {
    case FilterTabId::DisableFilters: model.ResetFilters(); break;
    case FilterTabId::Rarity: ShowOptions(dropdown, model.RarityFilter, tab.DropdownPosition()); break;
    case FilterTabId::WorkstationVisualId:
        ShowOptions(dropdown, model.WorkstationFilter, tab.DropdownPosition());
        break;
    case FilterTabId::Country: ShowOptions(dropdown, model.CountryFilter, tab.DropdownPosition()); break;
    }
}

void CollectibleCardFilterSelectionController::Disable()
{
    if (const std::optional<FilterTabId> id = std::exchange(pressedTab, std::nullopt))
        GetTabView(*id).SetPressed(false);
    dropdown.Disable();
}

CollectionCardFilterButtonUIView& CollectibleCardFilterSelectionController::GetTabView(FilterTabId id) const
{
    return dynamic_cast<CollectionCardFilterButtonUIView&>(tabs->GetTabById(static_cast<int>(id)));
}

}
