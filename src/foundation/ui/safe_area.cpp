/*
 * Shifts or shrinks an element once, at start, so that it respects the screen's safe area. The
 * settings choose between moving the node, which also records the direction and amount, and
 * changing the rectangle's offsets. Movement is worked out in pixels and converted only for a
 * canvas in the world, while offsets are converted to canvas units.
 */
#include "foundation/ui/safe_area.h"

#include "engine/canvas/canvas.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "foundation/ui/rect_transform_extensions.h"

namespace Velmora::UI
{
REGISTER_COMPONENT(KeepInsideSafeArea);
REGISTER_COMPONENT(SafeAreaHeightAdjustment);

namespace
{
/// The safe area is measured in pixels, and a rectangle's offsets in canvas units.
float ToUnits(float pixels)
{
    return pixels / Canvas::ScreenScale();
}
}

void KeepInsideSafeArea::WhenStarted()
{
    if (!target)
        target = GetNode();
    // Done before the early return below, so that WorldSpace() also answers correctly on a screen
    // without insets.
    if (const Canvas* canvas = Canvas::RootOf(GetNode()); canvas && canvas->Mode() == CanvasMode::World)
        uiCamera = canvas->WorldCamera ? canvas->WorldCamera.Get() : Camera::Main();
    const Rect safe = Screen::SafeArea();
    if (safe.Size() == Screen::Size())
        return;

    RectTransform& rect = RectTransform::Of(*target);
    const float topInset = Screen::Size().y - safe.Max().y;
    using enum SafeAreaMoveDirection;
    // Shrink does not go through Move, so its recorded offset stays 0.
    OffsetY = 0;
    switch (settings)
    {
    case SafeAreaSettings::Default:
        // The top is tested first, so an element that sticks out at both ends moves down. It moves
        // by the whole inset, not by the overlap: on a screen 2000 high with a safe top at 1900,
        // that is -100.
        if (const Rect covered = rect.ScreenRect(); covered.Max().y > safe.Max().y)
            Move(Downwards, -topInset);
        else if (covered.Y < safe.Y)
            Move(Upwards, safe.Y);
        else
            MovedDirection = None;
        break;
    case SafeAreaSettings::MoveDownwards: Move(Downwards, -topInset); break;
    case SafeAreaSettings::MoveUpwards: Move(Upwards, safe.Y); break;
    case SafeAreaSettings::SnapTop:
        // With the safe top at 1900 and the element's top at 1950, the move is 1900 - 1950 - 10 =
        // -60.
        Move(Top, safe.Max().y - RectTransformExtensions::GetTopRightWorldCorner(rect).y - SNAP_OFFSET);
        break;
    case SafeAreaSettings::SnapBottom: Move(Bottom, safe.Y); break;
    case SafeAreaSettings::Shrink:
        rect.SetOffsetMax(rect.OffsetMax() - Vector2(0, ToUnits(topInset)));
        rect.SetOffsetMin(rect.OffsetMin() + Vector2(0, ToUnits(safe.Y)));
        break;
    }
}

void KeepInsideSafeArea::Move(SafeAreaMoveDirection direction, float amount)
{
    MovedDirection = direction;
    OffsetY = amount;
    // OffsetY stays in pixels; only the distance is scaled. At a world scale of 0.01, 100 pixels
    // become 1 world unit, applied along the element's own up axis.
    const float distance = WorldSpace() ? amount * target->WorldScale().y : amount;
    target->SetPosition(target->Position() + target->Rotation() * Vector3(0, distance, 0));
}

void SafeAreaHeightAdjustment::WhenStarted()
{
    RectTransform& rect = RectTransform::Of(*this);
    rect.SetOffsetMin({rect.OffsetMin().x, ToUnits(Screen::SafeArea().Y)});
}
} // namespace Velmora::UI
