#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/input/pointer.h"
#include "foundation/prelude.h"

namespace Velmora::UI
{
/// Keeps its element's pivot on that of another element. It is enabled only while it has a target.
class UIAnchor : public Component
{
public:
    Vector2 Offset{0};

    static void Describe(auto& fields, auto& self) { fields("offset", self.Offset)("target", self.target); }

    Node* TargetTransform() const { return target.Get(); }
    void SetTargetTransform(Node* node);
    RectTransform* TargetRectTransform() const { return target ? &RectTransform::Of(*target) : nullptr; }
    void SetTargetRectTransform(RectTransform* rect) { SetTargetTransform(rect ? &rect->GetNode() : nullptr); }

private:
    void LateUpdate() override { Follow(); }
    void Follow();

    Handle<Node> target;
};

/// Opens the address of the <link> that is tapped in the text on the same node.
class HyperlinkListener : public Component, public IPointerClickHandler
{
public:
    void OnPointerClick(PointerEventData& pointer) override;
};

namespace LayoutResetter
{
/// For layouts that are normally kept disabled: enables every layout group and fitter on and below the node for one
/// frame, and then disables all of them.
void ResetLayout(Node& node, bool includeInactive = false);
}
} // namespace Velmora::UI
