#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/core/event.h"
#include "engine/input/pointer.h"

namespace Engine
{

/// A value shown by how much of its parent's width the `fill` node covers: a progress bar, or, when interactable,
/// something to drag.
class Slider : public CanvasElement, public IPointerDownHandler, public IDragHandler
{
public:
    Event<float> OnValueChanged;
    float MinValue = 0;
    float MaxValue = 1;
    bool Interactable = false;

    static void Describe(auto& fields, auto& self)
    {
        fields("fill", self.fill)("handle", self.handle)("interactable", self.Interactable);
        fields("min", self.MinValue)("max", self.MaxValue)("value", self.value);
    }

    float GetValue() const { return value; }
    /// Clamped to the range.
    void SetValue(float newValue);

    bool TakesPointer() const override;
    void OnPointerDown(PointerEventData& pointer) override { OnDrag(pointer); }
    void OnDrag(PointerEventData& pointer) override;
    bool CatchesTouches() override { return Interactable; }

protected:
    void WhenEnabled() override { ShowValue(); }

private:
    void ShowValue();

    Handle<Node> fill;
    Handle<Node> handle;
    float value = 0;
};

}
