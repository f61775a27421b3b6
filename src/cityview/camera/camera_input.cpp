/*
 * Supplies the camera rig with touches, taken from the screen or made up from the mouse and a
 * pinch key.
 */
#include "cityview/camera/camera_input.h"

namespace Fennowick
{

Touch CameraTouchInputHandler::GetTouch(int touchId) const
{
    // CameraDrag::Update asks for touch 0 in each frame, even with no finger down, so that case is
    // answered without asking Input.
    return TouchCount() == 0 ? Touch{.Phase = TouchPhase::Canceled} : Input::GetTouch(touchId);
}

int CameraEditorInputHandler::TouchCount() const
{
    return PinchKey.Held ? 2 : Input::GetMouseButton(MouseButton::Primary) ? 1 : 0;
}

Touch CameraEditorInputHandler::GetTouch(int touchId) const
{
    if (touchId != 0)
        return {.FingerId = 1, .Position = Input::MousePosition()};
    return {.Position = PinchKey.Held ? Vector2(0) : Input::MousePosition()};
}

CameraEditorInputHandler::Key CameraEditorInputHandler::KeyOf(const Touch& touch) const
{
    // Touches made from the mouse carry no phase, so the finger id leads back to the key behind
    // them.
    if (touch.FingerId == 1)
        return PinchKey;
    if (touch.FingerId != 0)
        throw InvalidOperationError("touch id not handled. " + std::to_string(touch.FingerId));
    constexpr auto Left = MouseButton::Primary;
    return {Input::GetMouseButtonDown(Left), Input::GetMouseButton(Left), Input::GetMouseButtonUp(Left)};
}

}
