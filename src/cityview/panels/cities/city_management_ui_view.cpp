/*
 * Gathers the taps of the city rows and of the preview into the screen's own events, so that a
 * listener subscribes to one place however many cities there are.
 */
#include "cityview/panels/cities/city_management_ui_view.h"

#include "foundation/localization/localized_text.h"

namespace Fennowick
{
REGISTER_COMPONENT(CityManagementUIView);

void CityManagementUIView::WhenCreated()
{
    ColoredFullscreenUI::WhenCreated();
    Forward(CityPreviewUI->OnBuyClick, OnUnlockedMapClick);
}

void CityManagementUIView::Setup(const std::vector<MapVisualData>& maps)
{
    CityUIs.Show(maps, [this](CitySelectionElementUI& row) {
        Forward(row.OnAvailableMapClick, OnAvailableMapClick);
        Forward(row.OnUnlockedMapClick, OnUnlockedMapClick);
        Forward(row.OnMapPreviewClick, OnMapPreviewClick);
    });
}

void CityManagementUIView::SetTotalProgression(int current, int total)
{
    totalProgression->SetText(LocalizedText("Main/city_total_stadiums_count").Format(current, total));
}

void CityManagementUIView::Forward(Event<MapId>& from, Event<MapId>& to)
{
    // The handler keeps a reference to the target event, so that event must live as long as the
    // subscription; the targets passed here are members of this view.
    subscriptions += from.Subscribe([&to](MapId map) { to.Raise(map); });
}
}
