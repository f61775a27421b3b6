/*
 * Anchors one element to another, opens tapped text links, and briefly switches on layouts that
 * normally stay disabled. The anchor corrects itself in every late update while it has a target.
 * The layout reset works over two frames: it enables and marks the components now, and a delayed
 * call lays them out and disables them.
 */
#include "foundation/ui/layout_helpers.h"

#include "engine/canvas/text.h"
#include "foundation/timers/coroutine_runner.h"
#include "platform/phone/application.h"

namespace Velmora::UI
{
REGISTER_COMPONENT(UIAnchor);
REGISTER_COMPONENT(HyperlinkListener);

void UIAnchor::SetTargetTransform(Node* node)
{
    // Follow is called directly because a disabled anchor gets no late update and could not enable
    // itself.
    target = node;
    Follow();
}

void UIAnchor::Follow()
{
    SetEnabled(static_cast<bool>(target));
    if (!target)
        return;
    // The step is relative, so it settles: once placed with an Offset of 5, the target lies at -5
    // locally, and -5 + 5 moves nothing.
    RectTransform& rect = RectTransform::Of(*this);
    rect.SetAnchoredPosition(rect.AnchoredPosition() + rect.ScreenToLocal(target->Position()) + Offset);
}

void HyperlinkListener::OnPointerClick(PointerEventData& pointer)
{
    if (const auto link = GetNode().RequireComponent<Text>().LinkAt(pointer.Position))
        Platform::Application::OpenUrl(*link);
}

void LayoutResetter::ResetLayout(Node& node, bool includeInactive)
{
    std::vector<Handle<Component>> layouts;
    for (Component* component :
         node.GetComponentsInChildren<Component>(includeInactive ? Search::IncludeInactive : Search::ActiveOnly))
        if (dynamic_cast<LayoutGroup*>(component) || dynamic_cast<ContentSizeFitter*>(component))
        {
            component->SetEnabled(true);
            Layout::MarkDirty(component->GetNode());
            // Handles, since a layout may be destroyed before the delayed call runs.
            layouts.emplace_back(component);
        }
    CoroutineRunner::DelayCall(NextFrame(), [layouts] {
        Layout::Flush(); // a reset that was asked for late in a frame has not been laid out yet
        for (const Handle<Component>& layout : layouts)
            if (layout)
                layout->SetEnabled(false);
    });
}
} // namespace Velmora::UI
