/*
 * Shows and hides the shared entrance warning as the model reports a bottleneck, and passes taps
 * on it back to the model. The view is lazy, so it is asked for only when there is something to
 * show.
 */
#include "cityview/entrance/entrance_bottleneck_badge.h"

#include "city/entrance/entrance.h"
#include "ui/widgets/button_behaviour_ui.h"

namespace Fennowick
{

REGISTER_COMPONENT(EntranceBottleneckBadgeUIView);

void EntranceBottleneckBadgeUIView::WhenCreated()
{
    subscriptions += button->OnClick.Subscribe([this] { OnClick.Raise(); });
}

EntranceBottleneckBadgeUIController::EntranceBottleneckBadgeUIController(IMapEntranceModel& model,
                                                                         LazyView<EntranceBottleneckBadgeUIView> view)
    : model(model), view(std::move(view))
{
    subscriptions += model.OnBottleneckDetected.Subscribe([this] { Show(); });
    subscriptions += model.OnBottleneckEnded.Subscribe([this] { Hide(); });
    // The badge is shared between cities, so it may still be showing for another one.
    Hide();
}

void EntranceBottleneckBadgeUIController::Show()
{
    // Subscribes on the first showing only. A second `Show` finds `listening` true, so one tap
    // still means one `Interact`.
    if (!std::exchange(listening, true))
        subscriptions += view.Value()->OnClick.Subscribe([this] { model.Interact(); });
    view.Value()->Enable();
}

void EntranceBottleneckBadgeUIController::Hide()
{
    // Uses a badge that is already there; with none, there is nothing to hide.
    if (EntranceBottleneckBadgeUIView* badge = Existing(view))
        badge->Disable();
}

}
