#pragma once

#include "engine/canvas/canvas_element.h"

namespace Engine
{

/// Fades everything on and below its node together, and can make it all inert or let touches through it.
class CanvasGroup : public CanvasElement
{
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;

    static void Describe(auto& fields, auto& self)
    {
        fields("alpha", self.Alpha)("interactable", self.Interactable)("blocksRaycasts", self.BlocksRaycasts);
    }

    /// False when a group on or above the node is not interactable.
    static bool AllowsInteraction(const Node& node);

    void Influence(Appearance& appearance) const override;
};

/// Hides whatever of its node and its descendants lies outside the node's rectangle.
class RectClip : public CanvasElement
{
public:
    void Influence(Appearance& appearance) const override;
};

}
