/*
 * Gathers a line's waypoints and sets how the queue's texture, end marker and entrance signs
 * appear.
 */
#include "cityview/lines/line_views.h"

namespace Fennowick
{

REGISTER_COMPONENT(ExitLineView);
REGISTER_COMPONENT(QueueViewDatabaseWatcher);
REGISTER_COMPONENT(QueueView);
REGISTER_COMPONENT(MapEntranceQueueView);
REGISTER_COMPONENT(ExpressLineView);

Waypoints BaseLineView::Waypoints() const
{
    const auto found = GetNode().GetComponentsInChildren<PathWaypoint>();
    return {found.begin(), found.end()};
}

void QueueView::SetQueueFill(float fillRatio)
{
    // Shifts the texture so that its midline falls at the fill ratio: 0.25 gives an offset of
    // 0.25, and a point at u = 0.25 then samples 0.5, where the used half ends.
    queueMesh->TextureOffset = {0.5f - std::clamp(fillRatio, 0.0f, 1.0f), 0};
}

void QueueView::SetQueueEnd(Vector3 position, Quaternion rotation)
{
    queueEndIndicator->SetPosition(position);
    queueEndIndicator->SetRotation(rotation);
    queueEndIndicator->SetActive(true);
}

void MapEntranceQueueView::ShowOpen(bool open)
{
    queueOpenIndicator->SetActive(open);
    queueClosedIndicator->SetActive(!open);
}

}
