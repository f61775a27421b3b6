#pragma once

#include "engine/canvas/canvas_element.h"

namespace Engine
{

/// Something that is drawn, in a tint. A bare `Graphic` draws nothing, and so makes an invisible catcher of touches.
class Graphic : public CanvasElement
{
public:
    bool RaycastTarget = true;

    static void Describe(auto& fields, auto& self) { fields("color", self.tint)("raycast", self.RaycastTarget); }

    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }
    void SetAlpha(float alpha) { tint.A = alpha; }

    bool CatchesTouches() override { return RaycastTarget; }

protected:
    void WhenCreated() override { GetRect(); }

private:
    Color tint;
};

}
