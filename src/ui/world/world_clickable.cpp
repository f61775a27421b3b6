/*
 * Accepts a pointer click only after a press without a drag, and uses that press up; Click goes
 * straight to the shared handler.
 */
#include "ui/world/world_clickable.h"

namespace Fennowick
{

REGISTER_COMPONENT(WorldClickable);

void WorldClickable::OnPointerClick(PointerEventData& pointer)
{
    if (Interactable && std::exchange(clickValid, false))
        HandleClick(pointer);
}

void WorldClickable::HandleClick(PointerEventData& pointer)
{
    WhenClicked(pointer);
    OnClick.Raise();
}

void WorldClickable::Click()
{
    PointerEventData pointer;
    HandleClick(pointer);
}

}
