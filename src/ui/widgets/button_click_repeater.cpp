/*
 * Turns presses on a button into single taps or a stream of repeats. `OnPointerDown` starts one
 * routine that waits out the delay and then raises `OnRepeatClick` at shrinking intervals.
 * `repeatingTriggered` tells the two cases apart: while it is false a release is a tap, and once
 * it is true a release ends the repetition. Endings go through `HandleRepeatingEnd`, which resets
 * the state and gives the camera its drag back.
 */
#include "ui/widgets/button_click_repeater.h"

#include "engine/canvas/scroll_rect.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "ui/widgets/camera_drag_interface.h"

namespace Fennowick
{

REGISTER_COMPONENT(ButtonClickRepeater);

void ButtonClickRepeater::OnPointerDown(PointerEventData& pointer)
{
    Button().OnPointerDown(pointer);
    // The click is reported by `OnPointerUp` below, so the event system must not deliver one of
    // its own for the same press.
    pointer.EligibleForClick = false;
    pointerDown = Button().AcceptsClicks();
    if (!pointerDown)
    {
        // The button may have stopped accepting clicks during a repetition, which has to be ended
        // here.
        if (repeatingTriggered)
            HandleRepeatingEnd();
        return;
    }
    pointerDownEvent = pointer;
    if (repeats && !clickRoutine.IsRunning())
        clickRoutine.Start(Repeat());
}

Routine ButtonClickRepeater::Repeat()
{
    const Camera* camera = Camera::Main();
    drag = camera ? camera->GetNode().GetComponentInParent<ICameraDrag>() : nullptr;
    float interval = multiClickInterval;
    // Starts the count so that the first repeat comes after `startDelay` and not after a whole
    // interval. With an interval of 0.5 and a delay of 0.3 it starts at 0.2 and has 0.3 seconds to
    // go.
    float elapsed = multiClickInterval - startDelay;
    for (;;)
    {
        elapsed += Time::DeltaTime();
        if (elapsed > interval)
        {
            repeatingTriggered = true;
            if (!pointerDown || !Button().AcceptsClicks())
            {
                HandleRepeatingEnd();
                co_return;
            }
            OnRepeatClick.Raise();
            // The last level hides the button, which has then given the camera back already.
            if (!repeatingTriggered)
                co_return;
            Button().OnPointerDown(pointerDownEvent);
            if (drag)
                drag->DisableDrag();
            // With the defaults the first repeat shortens 0.5 to 0.1. That is no longer above the
            // minimum, so the interval stays there.
            if (interval > minInterval)
                interval *= intervalMultiply;
            elapsed = 0;
        }
        co_yield NextFrame();
        // Releases the button on the frame after a repeat, so that the next repeat can press it
        // again.
        if (repeatingTriggered)
            Button().OnPointerUp(pointerDownEvent);
    }
}

void ButtonClickRepeater::OnPointerUp(PointerEventData& pointer)
{
    Button().OnPointerUp(pointer);
    if (repeatingTriggered)
        HandleRepeatingEnd();
    else if (std::exchange(pointerDown, false) && Button().AcceptsClicks())
        OnClick.Raise();
}

void ButtonClickRepeater::OnPointerExit(PointerEventData& pointer)
{
    Button().OnPointerExit(pointer);
    // Leaving it while still inside means that something has come up over the button.
    if (!pointerDown || !RectTransform::Of(*this).ContainsScreenPoint(pointer.Position))
        return;
    pointerDown = false;
    if (repeatingTriggered)
        HandleRepeatingEnd();
}

void ButtonClickRepeater::WhenDisabled()
{
    if (clickRoutine.IsRunning())
        HandleRepeatingEnd();
}

void ButtonClickRepeater::HandleRepeatingEnd()
{
    // Read before `Stop`, which ends the routine. The end is announced only if there was one to
    // stop.
    const bool wasRunning = clickRoutine.IsRunning();
    clickRoutine.Stop();
    repeatingTriggered = false;
    pointerDown = false;
    if (drag)
        drag->EnableDrag();
    if (wasRunning)
        OnRepeatClickEnd.Raise();
}

ScrollRect* ButtonClickRepeater::ParentScrollRect() const
{
    auto* list = GetNode().GetComponentInParent<ScrollRect>();
    return list && list->IsActiveAndEnabled() ? list : nullptr;
}

void ButtonClickRepeater::OnBeginDrag(PointerEventData& pointer)
{
    if (ScrollRect* list = ParentScrollRect())
        list->OnBeginDrag(pointer);
    dragDisabled = false;
}

void ButtonClickRepeater::OnDrag(PointerEventData& pointer)
{
    ScrollRect* list = ParentScrollRect();
    // Once set, this holds until the next drag begins, so the list does not jump when a repetition
    // ends in mid-drag. It also covers a missing list, which the call below would dereference.
    dragDisabled = dragDisabled || repeatingTriggered || !list;
    if (!dragDisabled)
        list->OnDrag(pointer);
}

void ButtonClickRepeater::OnEndDrag(PointerEventData& pointer)
{
    if (ScrollRect* list = ParentScrollRect())
        list->OnEndDrag(pointer);
}

}
