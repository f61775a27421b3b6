/*
 * Connects the management building with its model in both directions. A tap on the building or on
 * its build bubble raises the same view event, which the controller hands to the model as an
 * interaction. Events from the model in turn set the two bubbles.
 */
#include "cityview/panels/management/management_center_view.h"

#include "city/management/management_center_model.h"

namespace Fennowick
{
REGISTER_COMPONENT(ManagementCenterView);

void ManagementCenterView::WhenCreated()
{
    subscriptions += clickable->OnClick.Subscribe([this] { OnClick.Raise(); });
    subscriptions += Notification->OnClick.Subscribe([this] { OnClick.Raise(); });
}

ManagementCenterController::ManagementCenterController(ManagementCenterModel& model, ManagementCenterView& view)
    : model(model), view(view)
{
    subscriptions += model.OnUnlockableEntityAvailable.Subscribe([this] { EvaluateNotification(); });
    subscriptions += model.OnEntityBuilt.Subscribe([this](WorkstationId id) { EvaluateNewMapNotification(id); });
    subscriptions += view.OnClick.Subscribe([&model] { model.Interact(); });
    // Ends the controller together with the building, so that it does not go on serving a view
    // that is gone.
    subscriptions += view.OnDestroyed.Subscribe([this] { Dispose(); });
    EvaluateNotification();
    // Starts hidden whatever has been built before; only a later build can raise it.
    view.CityAvailableNotification->GetNode().SetActive(false);
}

void ManagementCenterController::EvaluateNotification()
{
    view->Notification->GetNode().SetActive(model.IsNextEntityAvailable());
}

// While there is a next city, a build with an id below Workstation4 leaves the bubble as it was,
// and Workstation4 or above raises it. Without a next city, a build hides it.
void ManagementCenterController::EvaluateNewMapNotification(WorkstationId built)
{
    Node& bubble = view->CityAvailableNotification->GetNode();
    if (model.NextMap() == MapId::Invalid)
        bubble.SetActive(false);
    else if (built >= WorkstationId::Workstation4)
        bubble.SetActive(true);
}
}
