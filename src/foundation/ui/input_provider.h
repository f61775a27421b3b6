#pragma once

#include "engine/input/input.h"
#include "foundation/prelude.h"

namespace Velmora::InputProvider
{
/// The fingers, as models receive them. Main thread only.
class IInputProvider
{
public:
    virtual ~IInputProvider() = default;

    /// In screen pixels, with z = 0.
    virtual Vector3 MousePosition() const = 0;
    virtual Touch GetTouch(int index) const = 0;
    /// Whether it happened in this frame.
    virtual bool GetMouseButtonDown(MouseButton button) const = 0;
    virtual bool GetMouseButtonUp(MouseButton button) const = 0;
};

class InputProvider final : public IInputProvider
{
public:
    static InputProvider& Instance()
    {
        static InputProvider instance;
        return instance;
    }

    Vector3 MousePosition() const override { return {Input::MousePosition(), 0}; }
    Touch GetTouch(int index) const override { return Input::GetTouch(index); }
    bool GetMouseButtonDown(MouseButton button) const override { return Input::GetMouseButtonDown(button); }
    bool GetMouseButtonUp(MouseButton button) const override { return Input::GetMouseButtonUp(button); }
};
}
