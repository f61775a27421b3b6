#pragma once

#include "engine/canvas/button.h"
#include "foundation/timers/unique_coroutine.h"

namespace Engine
{
class ScrollRect;
}

namespace Fennowick
{

class ICameraDrag;

/// Takes over the button on its node: a tap is one `OnClick`, a hold a stream of `OnRepeatClick` during which the
/// camera stands still. A finger that slides off the button keeps the press. Drags go on to the list around it.
class ButtonClickRepeater : public Component,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IPointerExitHandler,
                            public IBeginDragHandler,
                            public IDragHandler,
                            public IEndDragHandler
{
public:
    Event<> OnClick, OnRepeatClick, OnRepeatClickEnd;

    static void Describe(auto& fields, auto& self)
    {
        fields("startDelay", self.startDelay)("multiClickInterval", self.multiClickInterval);
        fields("intervalMultiply", self.intervalMultiply)("minInterval", self.minInterval)("repeats", self.repeats);
    }

    Engine::Button& Button() const { return GetNode().RequireComponent<Engine::Button>(); }

    void OnPointerDown(PointerEventData& pointer) override;
    void OnPointerUp(PointerEventData& pointer) override;
    void OnPointerExit(PointerEventData& pointer) override;
    void OnBeginDrag(PointerEventData& pointer) override;
    void OnDrag(PointerEventData& pointer) override;
    void OnEndDrag(PointerEventData& pointer) override;

protected:
    void WhenCreated() override { clickRoutine.Setup(*this); }
    void WhenDisabled() override;

private:
    Routine Repeat();
    void HandleRepeatingEnd();
    ScrollRect* ParentScrollRect() const;

    // Seconds. Each repeat multiplies the interval, for as long as that is above the minimum.
    float startDelay = 0.5f;
    float multiClickInterval = 0.5f;
    float intervalMultiply = 0.2f;
    float minInterval = 0.1f;
    bool repeats = true;

    UniqueCoroutine clickRoutine;
    Handle<ICameraDrag> drag;
    PointerEventData pointerDownEvent;
    bool repeatingTriggered = false;
    bool pointerDown = false;
    bool dragDisabled = false;
};

}
