/*
 * Keeps the build badge in step with the management centre's model. Each availability event leads
 * to a fresh question to the model, and a tap on the badge calls back into it.
 */
#include "cityview/panels/management/management_center_badge.h"

#include "city/management/management_center.h"

namespace Fennowick
{
REGISTER_COMPONENT(ManagementCenterNotificationBadgeUIView);

void ManagementCenterNotificationBadgeUIView::WhenCreated()
{
    subscriptions += button->OnClick.Subscribe([this] { OnClick.Raise(); });
}

ManagementCenterNotificationBadgeUIController::ManagementCenterNotificationBadgeUIController(
    IManagementCenterModel& model, LazyView<ManagementCenterNotificationBadgeUIView> view)
    : model(model), view(std::move(view))
{
    subscriptions += model.OnUnlockableEntityAvailable.Subscribe([this] { EvaluateNotification(); });
    // The venue may have become available before this subscription, and no event would tell of it.
    EvaluateNotification();
}

void ManagementCenterNotificationBadgeUIController::EvaluateNotification()
{
    if (model.IsNextEntityAvailable())
    {
        badgeClicked = view.Value()->OnClick.Subscribe([this] { model.Interact(); });
        view.Value()->Enable();
    }
    else if (auto* badge = Existing(view))
    {
        badge->Disable();
    }
}
}
