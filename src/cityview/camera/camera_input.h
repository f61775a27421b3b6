#pragma once

#include "engine/input/input.h"
#include "foundation/prelude.h"

namespace Fennowick
{

/// The fingers, as the camera rig reads them.
class ICameraInputHandler
{
public:
    virtual ~ICameraInputHandler() = default;

    virtual int TouchCount() const = 0;
    virtual Touch GetTouch(int touchId) const = 0;
    virtual bool IsTouchStart(const Touch& touch) const = 0;
    virtual bool IsTouching(const Touch& touch) const = 0;
    virtual bool IsTouchEnd(const Touch& touch) const = 0;
};

class CameraTouchInputHandler final : public ICameraInputHandler
{
public:
    int TouchCount() const override { return Input::TouchCount(); }
    /// With no finger down this is a cancelled touch, which is how the rig learns of the release.
    Touch GetTouch(int touchId) const override;
    bool IsTouchStart(const Touch& touch) const override { return touch.Phase == TouchPhase::Began; }
    bool IsTouching(const Touch& touch) const override { return !touch.IsOver(); }
    bool IsTouchEnd(const Touch& touch) const override { return touch.IsOver(); }
};

/// Fingers made from a mouse, for trying the rig at a desk. The left button is the first finger. While the pinch key is
/// held, the first finger rests in the screen's corner and the second is at the mouse.
class CameraEditorInputHandler final : public ICameraInputHandler
{
public:
    struct Key
    {
        bool Pressed = false;
        bool Held = false;
        bool Released = false;
    };

    /// The left Shift key in this frame. A phone has no keyboard, so whoever uses this handler reports it.
    Key PinchKey;

    int TouchCount() const override;
    Touch GetTouch(int touchId) const override;
    bool IsTouchStart(const Touch& touch) const override { return KeyOf(touch).Pressed; }
    bool IsTouching(const Touch& touch) const override { return KeyOf(touch).Held; }
    bool IsTouchEnd(const Touch& touch) const override { return KeyOf(touch).Released; }

private:
    Key KeyOf(const Touch& touch) const;
};

}
