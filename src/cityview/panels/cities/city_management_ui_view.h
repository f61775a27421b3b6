/*
 * Lays out the city list: the rows, the scroll area, the preview and the overall venue count. The
 * preview's buy click is joined to the screen's events on creation, the rows' clicks when Setup
 * shows them, and each event carries the id of the city tapped.
 */
#pragma once

#include "cityview/panels/cities/city_preview_ui_view.h"
#include "cityview/panels/cities/city_selection_element_ui.h"
#include "cityview/panels/row_list.h"
#include "engine/canvas/scroll_rect.h"
#include "ui/closeables/fullscreen_ui.h"

namespace Fennowick
{
/// The list of all cities. One screen serves every city.
class CityManagementUIView final : public ColoredFullscreenUI
{
public:
    // These two come from the rows alone.
    Event<MapId> OnAvailableMapClick, OnMapPreviewClick;
    /// From a row or from the preview.
    Event<MapId> OnUnlockedMapClick;

    Handle<CityPreviewUIView> CityPreviewUI;
    RowList<CitySelectionElementUI> CityUIs;
    Handle<ScrollRect> Scroll;

    static void Describe(auto& fields, auto& self)
    {
        ColoredFullscreenUI::Describe(fields, self);
        fields("cityPreview", self.CityPreviewUI)("unlockableElementTemplate", self.CityUIs.RowTemplate);
        fields("unlockableElementsContainer", self.CityUIs.Container)("scroll", self.Scroll);
        fields("totalProgression", self.totalProgression);
    }

    void Setup(const std::vector<MapVisualData>& maps);
    void SetTotalProgression(int current, int total);
    // The position runs from 0 at the bottom to 1 at the top, so this jumps to the start of the
    // list.
    void ResetScroll() { Scroll->SetVerticalNormalizedPosition(1); }

private:
    void WhenCreated() override;
    void Forward(Event<MapId>& from, Event<MapId>& to);

    Handle<Text> totalProgression;
};
}
