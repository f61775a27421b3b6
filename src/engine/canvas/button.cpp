/*
 * Tracks whether a pointer holds the button, and turns that state and the time since it changed
 * into a zoom. The pointer handlers set the state through `SetPressed`, and `Influence` reads it
 * whenever the look is worked out.
 */
#include "engine/canvas/button.h"

#include "engine/canvas/canvas_group.h"
#include "engine/core/clock.h"

namespace Engine
{

REGISTER_COMPONENT(Button);

namespace
{

constexpr float SquashSeconds = 0.06f;
constexpr float ReboundSeconds = 0.25f;
constexpr float SquashUnits = 28;
constexpr float DeepestSquash = 0.1f;
/// Anything taller is a backdrop that happens to be tappable.
constexpr float TallestSquashed = 700;

}

bool Button::AcceptsClicks() const
{
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetNode());
}

void Button::OnPointerDown(PointerEventData&)
{
    SetPressed(AcceptsClicks());
}

void Button::OnPointerUp(PointerEventData&)
{
    SetPressed(false);
}

void Button::OnPointerExit(PointerEventData&)
{
    SetPressed(false);
}

void Button::OnPointerClick(PointerEventData&)
{
    // Asked again here, because the button may have been disabled since the press.
    if (AcceptsClicks())
        OnClick.Raise();
}

void Button::SetPressed(bool value)
{
    // Setting the same value again leaves the time alone, so a leave after a release does not
    // restart the rebound.
    if (std::exchange(pressed, value) != value)
        pressChangedAt = Time::RealTime();
}

void Button::Influence(Appearance& appearance) const
{
    const auto elapsed = static_cast<float>(Time::RealTime() - pressChangedAt);
    if (!Squashes || (!pressed && elapsed >= ReboundSeconds) || appearance.Area.Height > TallestSquashed)
        return;

    const float rebound = elapsed / ReboundSeconds;
    // Held, the depth starts at 0.4 and is full after 0.036 seconds. Released, it swings through
    // zero to negative values, which briefly enlarge the button, and fades out.
    const float depth =
        pressed ? std::min(1.0f, 0.4f + elapsed / SquashSeconds) : (1 - rebound) * std::cos(rebound * 5);
    // A button 560 wide shrinks by 28 / 560, or 5%; below 280 the limit of 10% holds.
    const float zoom = 1 - depth * std::min(DeepestSquash, SquashUnits / std::max(appearance.Area.Width, 1.0f));
    // Keeps the centre in place. It needs the zoom from before the next line changes it.
    appearance.Shift += appearance.Plane.ToScreen(appearance.Area.Center()) * (1 - zoom) * appearance.Zoom;
    appearance.Zoom *= zoom;
}

}
