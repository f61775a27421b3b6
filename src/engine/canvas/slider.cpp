/*
 * Keeps a number within a range and shows it through the anchors of the fill and handle nodes.
 * Pressing and dragging both turn the pointer's place along the track into a value for SetValue,
 * which clamps, redraws and then raises the event if the value changed.
 */
#include "engine/canvas/slider.h"

#include "engine/canvas/canvas_group.h"

namespace Engine
{

REGISTER_COMPONENT(Slider);

void Slider::SetValue(float newValue)
{
    // Written so that NaN, as from a track without width, ends up as MinValue.
    newValue = newValue > MinValue ? std::min(newValue, MaxValue) : MinValue;
    const bool changed = std::exchange(value, newValue) != newValue;
    // Redrawn even for an unchanged value, because the public range may have changed.
    ShowValue();
    if (changed)
        OnValueChanged.Raise(value);
}

void Slider::ShowValue()
{
    const float share = MaxValue > MinValue ? (value - MinValue) / (MaxValue - MinValue) : 0;
    if (fill)
        RectTransform::Of(*fill).SetAnchors({0, 0}, {share, 1});
    if (handle)
        RectTransform::Of(*handle).SetAnchors({share, 0.5f}, {share, 0.5f});
}

bool Slider::TakesPointer() const
{
    return Interactable && CanvasGroup::AllowsInteraction(GetNode());
}

void Slider::OnDrag(PointerEventData& pointer)
{
    // The fill's anchors are shares of its parent, so the parent is the track.
    RectTransform& track = fill && fill->Parent() ? RectTransform::Of(*fill->Parent()) : GetRect();
    const Rect area = track.LocalRect();
    SetValue(glm::mix(MinValue, MaxValue, (track.ScreenToLocal(pointer.Position).x - area.X) / area.Width));
}

}
