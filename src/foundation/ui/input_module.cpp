/*
 * Keeps a single input module and answers which pointer belongs to a mouse button. Touches come
 * first, with the button's number used as the index of the touch, and the mouse position stands in
 * when there is no such touch.
 */
#include "foundation/ui/input_module.h"

#include "engine/input/event_system.h"

namespace Velmora::EventSystems
{
REGISTER_COMPONENT(VelmoraInputModule);

namespace
{
Handle<VelmoraInputModule> current;
}

VelmoraInputModule& VelmoraInputModule::Current()
{
    // WhenStarted is called directly so that current is set before it is dereferenced below.
    // Running it again on the same module does no harm, since it only rejects a different one.
    if (!current)
        Node::Create("InputModule").AddComponent<VelmoraInputModule>().WhenStarted();
    return *current;
}

void VelmoraInputModule::WhenStarted()
{
    // A later duplicate removes its whole node and leaves the first module in place.
    if (current && current.Get() != this)
    {
        GetNode().Destroy();
        return;
    }
    current = this;
    GetNode().KeepAcrossScenes();
}

PointerEventData& VelmoraInputModule::GetCurrentPointerEventData(MouseButton button)
{
    bool ignored = false;
    return GetCurrentPointerEventData(button, ignored, ignored);
}

PointerEventData& VelmoraInputModule::GetCurrentPointerEventData(MouseButton button, bool& pressed, bool& released)
{
    if (const auto finger = static_cast<int>(button); finger < Input::TouchCount())
        return GetTouchEventData(Input::GetTouch(finger), pressed, released);
    // Without a matching touch, neither flag is ever set. The one idlePointer is shared by all
    // buttons, so its position changes with the next such call.
    pressed = released = false;
    idlePointer.Position = Input::MousePosition();
    return idlePointer;
}

PointerEventData& VelmoraInputModule::GetTouchEventData(const Touch& touch, bool& pressed, bool& released)
{
    pressed = touch.Phase == TouchPhase::Began;
    released = touch.IsOver();
    return EventSystem::PointerOf(touch.FingerId);
}

bool VelmoraInputModule::IsPointerOverLayer(MouseButton button, int layerNum)
{
    const Handle<Node>& entered = GetCurrentPointerEventData(button).Entered;
    return entered && entered->Layer() == layerNum;
}
}
