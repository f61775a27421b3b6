#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "ui/closeables/closeable_ui.h"
#include "ui/widgets/button_behaviour_ui.h"
#include "ui/widgets/tab_selection_ui.h"

namespace Fennowick
{

/// The grid of cards.
class CollectibleCardCollectionScrollUIView : public Component
{
public:
    Handle<Node> Content;

    static void Describe(auto& fields, auto& self) { fields("content", self.Content)("scrollRect", self.scrollRect); }

    void ScrollToTop() { scrollRect->SetVerticalNormalizedPosition(1); }

private:
    Handle<ScrollRect> scrollRect;
};

/// The album's window. It covers the city, which is not drawn meanwhile.
class CollectibleCardCollectionView : public CloseableUI
{
public:
    Handle<Fennowick::CollectibleCardCollectionScrollUIView> CollectibleCardCollectionScrollUIView;
    Handle<TabSelectionUI> FilterTabs;

    static void Describe(auto& fields, auto& self)
    {
        CloseableUI::Describe(fields, self);
        fields("scrollView", self.CollectibleCardCollectionScrollUIView)("filterTabs", self.FilterTabs);
        fields("totalBoostText", self.totalBoostText);
    }

    void SetTotalBoost(float total);

private:
    Handle<Text> totalBoostText;
};

enum class FilterTabId
{
    DisableFilters,
    Rarity,
    WorkstationVisualId,
    Country,
};
DESCRIBE_ENUM(FilterTabId, DisableFilters, Rarity, WorkstationVisualId, Country)

/// A tab of the filter bar.
class CollectionCardFilterButtonUIView : public TabButtonUI
{
public:
    static void Describe(auto& fields, auto& self)
    {
        TabButtonUI::Describe(fields, self);
        fields("tabId", self.tabId)("buttonPressedIndicator", self.buttonPressedIndicator)("content", self.content);
        fields("pressedPivot", self.pressedPivot)("dropdownPosition", self.dropdownPosition);
    }

    Vector3 DropdownPosition() const { return dropdownPosition->Position(); }
    /// Turns its arrow over and sinks it. A tab without an arrow stays as it is.
    void SetPressed(bool value);

private:
    void WhenCreated() override;

    FilterTabId tabId = FilterTabId::DisableFilters;
    Handle<Node> buttonPressedIndicator, content, pressedPivot, dropdownPosition;
};

/// One row of the dropdown.
class CollectibleFilterEntryUIView : public Component
{
public:
    Event<> OnClick;

    static void Describe(auto& fields, auto& self)
    {
        fields("button", self.button)("background", self.background)("icon", self.icon)("text", self.text);
        fields("box", self.box)("buttonSprite", self.buttonSprite)("selectedButtonSprite", self.selectedButtonSprite);
    }

    void SetSelected(bool selected) { box->SetSprite(selected ? selectedButtonSprite : buttonSprite); }
    void SetText(std::string value) { text->SetText(std::move(value)); }
    void SetBackgroundColor(Color color) { background->SetTint(color); }
    void SetIcon(Sprite sprite);

private:
    void WhenCreated() override;

    Handle<Button> button;
    Handle<Image> background, icon, box;
    Handle<Text> text;
    Sprite buttonSprite, selectedButtonSprite;
};

/// The list of options that opens under a filter's tab.
class FilterDropdownUIView : public CloseableUI
{
public:
    Event<> OnFilterApplied;
    Handle<CollectibleFilterEntryUIView> SelectAllEntry;
    /// The rows take these in turn.
    std::vector<Color> PatternColors;

    static void Describe(auto& fields, auto& self)
    {
        CloseableUI::Describe(fields, self);
        fields("patternColors", self.PatternColors)("selectAllEntry", self.SelectAllEntry);
        fields("confirmButton", self.confirmButton)("scrollRect", self.scrollRect);
    }

    void ResetScrollPosition() { scrollRect->SetVerticalNormalizedPosition(1); }

private:
    void WhenCreated() override;

    Handle<Button> confirmButton;
    Handle<ScrollRect> scrollRect;
};

}
