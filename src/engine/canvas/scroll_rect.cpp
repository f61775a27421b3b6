/*
 * Moves a content node inside a window by changing its anchored position. A drag records where
 * finger and content began, OnDrag places the content from these, and LateUpdate measures the
 * speed meanwhile. Once the drag ends, LateUpdate carries on with that speed, slows it and draws
 * overshot content back. TravelOn supplies the limits for dragging, flinging and jumping alike,
 * and position changes go through MoveTo, which raises OnScrolled.
 */
#include "engine/canvas/scroll_rect.h"

#include "engine/canvas/layout.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"

#include <algorithm>

namespace Engine
{

REGISTER_COMPONENT(ScrollRect);

namespace
{

/// The share of a fling's speed that is left after a second.
constexpr float Glide = 0.1f;
// In units per second; a slower fling is stopped, as exponential braking alone would never bring
// it to zero.
constexpr float RestingSpeed = 15;
/// Per second: how quickly content that was pulled past its end loses its speed, and comes back.
constexpr float OvershootBraking = 35;
constexpr float SpringRate = 14;
// The limit that a drag past the end approaches, and the cap on a fling's overshoot.
constexpr float LongestPull = 300;

}

ScrollRect::Travel ScrollRect::TravelOn(int axis)
{
    RectTransform& moved = Content();
    const Rect window = GetRect().LocalRect();
    // Where the content's low edge would lie in the window if its anchored position were 0.
    const float lowEdgeAtRest =
        content->LocalPosition()[axis] + moved.LocalRect().Min()[axis] - moved.AnchoredPosition()[axis];
    const float lowEdgesMeet = window.Min()[axis] - lowEdgeAtRest;
    // With a window of 100, content of 300 and low edges that meet at 0, the high edges meet at
    // -200, so the travel is -200 to 0.
    const float highEdgesMeet = lowEdgesMeet + window.Size()[axis] - moved.Size()[axis];
    if (highEdgesMeet <= lowEdgesMeet)
        return {highEdgesMeet, lowEdgesMeet};
    // Content smaller than the window has a single resting place: at the left, or at the top.
    const float rest = axis == 0 ? lowEdgesMeet : highEdgesMeet;
    return {rest, rest};
}

float ScrollRect::NormalizedPosition(int axis)
{
    Layout::Flush();
    const auto [low, high] = TravelOn(axis);
    // Without travel the answer is 0 across and 1 upwards, the left and top ends. During an
    // overshoot the result leaves the range 0 to 1.
    return high > low ? (high - Content().AnchoredPosition()[axis]) / (high - low) : static_cast<float>(axis);
}

void ScrollRect::SetNormalizedPosition(int axis, float value)
{
    Layout::Flush();
    const auto [low, high] = TravelOn(axis);
    Vector2 position = Content().AnchoredPosition();
    position[axis] = glm::mix(high, low, std::clamp(value, 0.0f, 1.0f));
    StopMovement();
    MoveTo(position);
}

void ScrollRect::Reveal(RectTransform& target)
{
    Layout::Flush();
    const Rect window = GetRect().LocalRect();
    const auto corners = target.WorldCorners();
    // Positive where the target sticks out past the window's low edge; `excess` is negative where
    // it sticks out past the high edge.
    const Vector2 shortfall = window.Min() - Vector2(GetNode().InverseTransformPoint(corners[0]));
    const Vector2 excess = window.Max() - Vector2(GetNode().InverseTransformPoint(corners[2]));
    Vector2 position = Content().AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis)
        if (Scrolls(axis))
        {
            const auto [low, high] = TravelOn(axis);
            // Taking the smaller value lets the high edge win when the target is larger than the
            // window: a shortfall of 50 with an excess of 20 moves it by 20.
            position[axis] =
                std::clamp(position[axis] + std::min(std::max(0.0f, shortfall[axis]), excess[axis]), low, high);
        }
    StopMovement();
    MoveTo(position);
}

void ScrollRect::MoveTo(Vector2 position)
{
    // LateUpdate comes here even at rest, and must not raise the event then.
    if (position == Content().AnchoredPosition())
        return;
    Content().SetAnchoredPosition(position);
    OnScrolled.Raise();
}

void ScrollRect::OnBeginDrag(PointerEventData& pointer)
{
    if (!IsActiveAndEnabled() || !content)
        return;
    const Vector2 way = glm::abs(pointer.Position - pointer.PressPosition);
    const bool runsAcross = !Scrolls(way.x > way.y ? 0 : 1);
    // A drag across this list's direction goes to the next ScrollRect above; if there is none,
    // this one keeps it.
    outer = runsAcross && GetNode().Parent() ? GetNode().Parent()->GetComponentInParent<ScrollRect>() : nullptr;
    if (outer)
        return outer->OnBeginDrag(pointer);

    dragging = true;
    StopMovement();
    // Counted from before this event's movement, so that the first OnDrag includes it.
    fingerAtStart = GetRect().ScreenToLocal(pointer.Position - pointer.Delta);
    lastPosition = positionAtStart = Content().AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& pointer)
{
    if (outer)
        return outer->OnDrag(pointer);
    if (!dragging)
        return;

    const Vector2 wanted = positionAtStart + GetRect().ScreenToLocal(pointer.Position) - fingerAtStart;
    Vector2 position = Content().AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis)
        if (Scrolls(axis))
        {
            const auto [low, high] = TravelOn(axis);
            const float inside = std::clamp(wanted[axis], low, high);
            const float pull = (wanted[axis] - inside) / 2;
            // Past the end the content follows at less than half the finger's way: 200 too far
            // gives a pull of 100, shown as 75.
            position[axis] = inside + pull * LongestPull / (std::abs(pull) + LongestPull);
        }
    MoveTo(position);
}

void ScrollRect::OnEndDrag(PointerEventData& pointer)
{
    if (const Handle<ScrollRect> other = std::exchange(outer, nullptr))
        other->OnEndDrag(pointer);
    dragging = false;
}

void ScrollRect::WhenDisabled()
{
    dragging = false;
    StopMovement();
}

bool ScrollRect::IsUnderNewFinger()
{
    return std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
        return touch.Phase == TouchPhase::Began && GetRect().ContainsScreenPoint(touch.Position);
    });
}

void ScrollRect::LateUpdate()
{
    const float seconds = Time::UnscaledDeltaTime();
    if (!content || seconds <= 0)
        return;

    Vector2 position = Content().AnchoredPosition();
    if (dragging)
    {
        // A running average, in which a frame of 1/60 second weighs a third. A finger that rests
        // before lifting thus lets the speed die away.
        velocity = glm::mix(velocity, (position - std::exchange(lastPosition, position)) / seconds,
                            std::min(1.0f, seconds * 20));
        // Whoever passed the drag on may have been hidden before it could end it.
        dragging = Input::TouchCount() > 0;
        return;
    }
    // Halts a fling at the touch itself, before it becomes a drag. Overshot content still returns,
    // since that does not depend on the speed.
    if (IsUnderNewFinger())
        StopMovement();

    Layout::Flush();
    for (int axis = 0; axis < 2; ++axis)
    {
        if (!Scrolls(axis))
            continue;
        const auto [low, high] = TravelOn(axis);
        position[axis] += velocity[axis] * seconds;
        const float inside = std::clamp(position[axis], low, high);
        const float overshoot =
            std::clamp(position[axis] - inside, -LongestPull, LongestPull) * std::exp(-SpringRate * seconds);
        // Powers of the elapsed time make the braking independent of the frame rate.
        velocity[axis] *= overshoot == 0 ? std::pow(Glide, seconds) : std::exp(-OvershootBraking * seconds);
        velocity[axis] = std::abs(velocity[axis]) < RestingSpeed ? 0 : velocity[axis];
        // Snaps the last half unit, so that the content comes to rest exactly at its end.
        position[axis] = inside + (std::abs(overshoot) < 0.5f ? 0 : overshoot);
    }
    MoveTo(position);
}

}
