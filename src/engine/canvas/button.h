#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/core/event.h"
#include "engine/input/pointer.h"

namespace Engine
{

/// Turns a tap on its rectangle, or on anything below its node, into `OnClick`. It squashes while it is held.
class Button : public CanvasElement,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerExitHandler,
               public IPointerClickHandler
{
public:
    Event<> OnClick;
    bool Squashes = true;

    static void Describe(auto& fields, auto& self)
    {
        fields("interactable", self.interactable)("squash", self.Squashes);
    }

    /// Its own flag.
    bool Interactable() const { return interactable; }
    virtual void SetInteractable(bool value) { interactable = value; }
    /// Its own flag, and everything else that a click needs: being active, and no canvas group forbidding it.
    bool AcceptsClicks() const;

    void OnPointerDown(PointerEventData& pointer) override;
    void OnPointerUp(PointerEventData& pointer) override;
    void OnPointerExit(PointerEventData& pointer) override;
    void OnPointerClick(PointerEventData& pointer) override;

    void Influence(Appearance& appearance) const override;
    bool CatchesTouches() override { return true; }

protected:
    void WhenDisabled() override { SetPressed(false); }

private:
    void SetPressed(bool value);

    bool interactable = true;
    bool pressed = false;
    double pressChangedAt = -1;
};

}
