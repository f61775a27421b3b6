#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/core/event.h"
#include "engine/input/pointer.h"

namespace Engine
{

/// A window onto its `content`, a child node that a finger drags and flings, and that springs back from its ends.
/// Disabled, it stands still but goes on clipping. Another handler may pass its drags on to it.
class ScrollRect : public CanvasElement, public IBeginDragHandler, public IDragHandler, public IEndDragHandler
{
public:
    Event<> OnScrolled;
    bool Horizontal = false;
    bool Vertical = true;

    static void Describe(auto& fields, auto& self)
    {
        fields("content", self.content)("horizontal", self.Horizontal)("vertical", self.Vertical);
    }

    RectTransform& Content() const { return RectTransform::Of(*content); }

    /// 1 at the top of the content, 0 at its bottom.
    float VerticalNormalizedPosition() { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
    /// 0 at the left of the content, 1 at its right.
    float HorizontalNormalizedPosition() { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    /// Scrolls no further than it takes to show all of something inside the content.
    void Reveal(RectTransform& target);
    void StopMovement() { velocity = Vector2(0); }

    void OnBeginDrag(PointerEventData& pointer) override;
    void OnDrag(PointerEventData& pointer) override;
    void OnEndDrag(PointerEventData& pointer) override;

    void Influence(Appearance& appearance) const override { appearance.ClipToArea(); }
    bool CatchesTouches() override { return true; }

protected:
    void WhenDisabled() override;

private:
    /// The least and the greatest anchored position at which the content leaves no gap.
    struct Travel
    {
        float Low = 0;
        float High = 0;
    };

    void LateUpdate() override;

    bool Scrolls(int axis) const { return axis == 0 ? Horizontal : Vertical; }
    Travel TravelOn(int axis);
    float NormalizedPosition(int axis);
    void SetNormalizedPosition(int axis, float value);
    void MoveTo(Vector2 position);
    bool IsUnderNewFinger();

    Handle<Node> content;
    Vector2 velocity{0};
    bool dragging = false;
    Vector2 fingerAtStart{0};
    Vector2 positionAtStart{0};
    Vector2 lastPosition{0};
    /// The list around this one, while it has a drag that runs across this one's direction.
    Handle<ScrollRect> outer;
};

}
