#pragma once

#include "engine/render/camera.h"
#include "foundation/prelude.h"

namespace Fennowick
{

/// Keeps an element of a screen canvas over a point of the city, and parks it while that point is off the screen.
class WorldSpaceAnchor : public Component
{
public:
    /// When it leaves the screen (true) and when it comes back.
    Event<bool> OnOutOfScreenBounds;

    /// Added to the pivot's position, in world units.
    Vector3 Offset{0};
    /// Unset, the main camera at the time it becomes active.
    Handle<Engine::Camera> Camera;

    static void Describe(auto& fields, auto& self)
    {
        fields("pivot", self.pivot)("offset", self.Offset)("isDynamicPivot", self.isDynamicPivot);
        fields("verticalCull", self.verticalCull)("horizontalCull", self.horizontalCull)("outOfBounds",
                                                                                         self.outOfBounds);
    }

    /// Without a pivot the element destroys itself.
    void SetPivot(Node* value);
    void RemovePivot();

    /// Whether it follows the pivot's moves, or stays where the pivot was when it was set.
    bool IsDynamicPivot() const { return isDynamicPivot; }
    void SetIsDynamicPivot(bool value);
    Vector3 DynamicPivotPosition() const { return pivot->Position() + Offset; }

    void FollowPivot();

protected:
    void WhenEnabled() override;
    void WhenDisabled() override { everyFrame = {}; }

private:
    void TakeStaticPosition();
    bool IsOutOfBounds(Vector2 screenPoint) const;

    Handle<Node> pivot;
    bool verticalCull = true;
    bool horizontalCull = false;
    bool isDynamicPivot = false;
    Vector3 outOfBounds{-1000, -1000, 0};
    Vector3 staticPivotPosition{0};
    bool wasOutOfBounds = false;
    Subscription everyFrame;
};

/// Binds the canvas on its node to the session's camera.
class ScreenSpaceUI : public Component
{
protected:
    void WhenCreated() override;
};

/// The same for a canvas that stands in the city; it turns to face the camera whenever it becomes active.
class WorldSpaceUI : public ScreenSpaceUI
{
protected:
    void WhenEnabled() override;
};

}
