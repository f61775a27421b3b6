#pragma once

#include "engine/input/pointer.h"
#include "foundation/prelude.h"

namespace Fennowick
{

/// Turns a tap on a collider at or below its node into `OnClick`, unless the finger dragged to pan the camera.
class WorldClickable : public Component, public IPointerDownHandler, public IPointerClickHandler, public IDragHandler
{
public:
    Event<> OnClick;
    bool Interactable = true;

    static void Describe(auto& fields, auto& self) { fields("interactable", self.Interactable); }

    /// As if it had been tapped, interactable or not.
    void Click();
    void HandleClick(PointerEventData& pointer);

    void OnPointerDown(PointerEventData&) override { clickValid = true; }
    void OnDrag(PointerEventData&) override { clickValid = false; }
    void OnPointerClick(PointerEventData& pointer) final;

protected:
    /// Runs before `OnClick` is raised.
    virtual void WhenClicked(PointerEventData&) {}

private:
    bool clickValid = false;
};

}
