/*
 * Repaints a venue's queue and moves its end marker on each queue upgrade, and once at
 * construction.
 */
#include "cityview/lines/queue_controller.h"

#include "city/venues/map_attraction_model.h"
#include "cityview/lines/line_views.h"

namespace Fennowick
{

QueueController::QueueController(MapAttractionModel& model, QueueView& view) : model(model), view(view)
{
    subscriptions += model.OnQueueUpgrade.Subscribe([this] { OnCapacityUpgrade(); });
    OnCapacityUpgrade();
}

void QueueController::OnCapacityUpgrade()
{
    // A queue that has outgrown its look is left as it is until the longer one arrives.
    const float usedLength = model.QueueSpacing() * static_cast<float>(model.QueueCapacity());
    if (!view || view->Length() <= usedLength)
        return;
    // For example, spacing 2 and capacity 5 use 10 units, so a look 20 long is filled to 0.5.
    view->SetQueueFill(usedLength / view->Length());
    CalculateQueueEndPosition(usedLength);
}

void QueueController::CalculateQueueEndPosition(float usedLength)
{
    const QueueWaypointOffset end = model.GetOffsetInQueueByDistance(usedLength);
    const Waypoints waypoints = view->Waypoints();
    // The end lies between this waypoint and the next one back, so the index must not be the last.
    const Vector3 ahead = waypoints.at(end.WaypointIndex)->Position();
    const Vector3 behind = waypoints.at(end.WaypointIndex + 1)->Position();
    // Goes Offset units from `ahead` towards `behind`, and faces the head of the queue.
    view->SetQueueEnd(MoveTowards(ahead, behind, end.Offset), LookRotation(ahead - behind));
}

}
