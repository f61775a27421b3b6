#pragma once

#include "engine/canvas/sprite.h"
#include "engine/render/enabled_list.h"
#include "engine/scene/node.h"

namespace Engine
{

/// A flat, unlit picture in the world, centred on its node in the node's x-y plane.
class SpriteRenderer : public Component, public EnabledList<SpriteRenderer>
{
public:
    /// Without one, nothing is drawn.
    Sprite Picture;
    Vector2 Size{1}; // world units
    Color Tint;
    /// Higher orders are drawn over lower ones; among equals the nearer one wins.
    int SortingOrder = 0;
    /// Faces the camera, however the node is turned.
    bool IsBillboard = false;
    /// Shows through whatever stands before it.
    bool IsOnTop = false;

    static void Describe(auto& fields, auto& self)
    {
        fields("sprite", self.Picture)("size", self.Size)("color", self.Tint)("sortingOrder", self.SortingOrder);
        fields("billboard", self.IsBillboard)("onTop", self.IsOnTop);
    }

private:
    void WhenEnabled() override { JoinList(); }
    void WhenDisabled() override { LeaveList(); }
};

}
