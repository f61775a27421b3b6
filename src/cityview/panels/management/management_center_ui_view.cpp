/*
 * Fills the build list and passes the taps on its rows on as one event.
 */
#include "cityview/panels/management/management_center_ui_view.h"

namespace Fennowick
{
REGISTER_COMPONENT(ManagementCenterBuildTabUIView);
REGISTER_COMPONENT(ManagementCenterUIView);

void ManagementCenterBuildTabUIView::Initialize(const std::vector<UnlockableEntityVisualData>& venues)
{
    UnlockableUIs.Show(venues, [this](AttractionUnlockableElementUI& row) {
        // Runs once per row made, so a later call never subscribes a reused row twice.
        subscriptions += row.OnClick.Subscribe([this](WorkstationId id) { OnUnlockableEntityClick.Raise(id); });
    });
}
}
