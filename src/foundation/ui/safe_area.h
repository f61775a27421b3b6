#pragma once

#include "engine/canvas/rect_transform.h"
#include "foundation/prelude.h"

namespace Engine
{
class Camera;
}

namespace Velmora::UI
{
enum class SafeAreaSettings
{
    /// Moves down or up only if the element sticks out at that end.
    Default,
    MoveUpwards,
    MoveDownwards,
    SnapTop,
    SnapBottom,
    Shrink,
};
DESCRIBE_ENUM(SafeAreaSettings, Default, MoveUpwards, MoveDownwards, SnapTop, SnapBottom, Shrink)

enum class SafeAreaMoveDirection
{
    None,
    Upwards,
    Downwards,
    Top,
    Bottom,
};

/// Takes an element out from under the notch and the system bar, once, when it starts.
class KeepInsideSafeArea : public Component
{
public:
    /// The gap in pixels that `SnapTop` leaves.
    static constexpr float SNAP_OFFSET = 10;

    /// What was done: the move upwards, in pixels.
    float OffsetY = 0;
    SafeAreaMoveDirection MovedDirection = SafeAreaMoveDirection::None;

    static void Describe(auto& fields, auto& self) { fields("target", self.target)("settings", self.settings); }

    /// Whether the element stands in the world and is seen through a camera.
    bool WorldSpace() const { return static_cast<bool>(uiCamera); }

private:
    void WhenStarted() override;
    void Move(SafeAreaMoveDirection direction, float amount);

    Handle<Camera> uiCamera;
    /// Unset, its own node.
    Handle<Node> target;
    SafeAreaSettings settings = SafeAreaSettings::Default;
};

/// Raises its element's bottom edge above the system bar, once, when it starts.
class SafeAreaHeightAdjustment : public Component
{
    void WhenStarted() override;
};
} // namespace Velmora::UI
