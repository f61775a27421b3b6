/*
 * Keeps a list of outermost layout roots that need redoing and rebuilds them in the frame's layout
 * step. Marking a node climbs to its root and queues that once; flushing works in rounds, as a
 * rebuild may queue more. A rebuild finishes the width before it starts on the height: it gathers
 * sizes from the leaves up, fits the root, then places children from the top down.
 */
#include "engine/canvas/layout.h"

#include "engine/core/frame.h"

#include <algorithm>

namespace Engine
{

REGISTER_COMPONENT(LayoutElement);
REGISTER_COMPONENT(ContentSizeFitter);

float AlignmentShare(Alignment alignment, int axis)
{
    const int index = static_cast<int>(alignment);
    // Relies on the order of the enum. Right is 5: 5 % 3 = 2 gives 1 across, and 5 / 3 = 1 gives
    // 0.5 down.
    return static_cast<float>(axis == 0 ? index % 3 : index / 3) / 2;
}

namespace
{

/// A fitted list in a fitted popup settles in a few rounds; one that chases its own size is left to the next frame.
constexpr int MaxRounds = 8;

std::vector<Handle<Node>> waiting;
const Node* rebuilding = nullptr;
const Subscription layoutStep = Frame::Join(Frame::Phase::Layout, Layout::Flush);

template <class T>
T* Enabled(const Node& node)
{
    T* component = node.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

bool IsIgnored(const Node& node)
{
    const auto* element = Enabled<LayoutElement>(node);
    return element && element->Ignore;
}

/// The outermost node of the unbroken chain of groups that this one is laid out by.
Node& LayoutRootOf(Node& node)
{
    Node* root = &node;
    while (root->Parent() && Enabled<LayoutGroup>(*root->Parent()) && !IsIgnored(*root))
        root = root->Parent();
    return *root;
}

void Enqueue(Node& root)
{
    if (root.IsAlive() && (Enabled<LayoutGroup>(root) || Enabled<ContentSizeFitter>(root)) &&
        std::ranges::none_of(waiting, [&](const Handle<Node>& other) { return other.Get() == &root; }))
        waiting.emplace_back(root);
}

void Gather(const Node& node, int axis)
{
    LayoutGroup* group = Enabled<LayoutGroup>(node);
    if (!group)
        return;
    // Gathered once per rebuild; the later passes reuse this list.
    if (axis == 0)
        group->GatherChildren();
    for (const RectTransform* child : group->RectChildren())
        Gather(child->GetNode(), axis);
    axis == 0 ? group->CalculateLayoutInputHorizontal() : group->CalculateLayoutInputVertical();
}

void Arrange(const Node& node, int axis)
{
    LayoutGroup* group = Enabled<LayoutGroup>(node);
    if (!group)
        return;
    axis == 0 ? group->SetLayoutHorizontal() : group->SetLayoutVertical();
    for (const RectTransform* child : group->RectChildren())
        Arrange(child->GetNode(), axis);
}

void Rebuild(Node& root)
{
    RectTransform& rect = RectTransform::Of(root);
    const auto* fitter = root.GetComponent<ContentSizeFitter>();
    rebuilding = &root;
    for (int axis = 0; axis < 2; ++axis)
    {
        Gather(root, axis);
        // The fitted size must be set before arranging, which divides up the group's size.
        if (fitter && fitter->Fits(axis))
            rect.DriveSize(axis, Layout::Measure(rect, axis).Preferred);
        Arrange(root, axis);
    }
    rebuilding = nullptr;
}

}

void Layout::MarkDirty(Node& node)
{
    if (node.IsActiveInHierarchy())
        Enqueue(LayoutRootOf(node));
}

void Layout::MarkResized(Node& node)
{
    if (!node.IsActiveInHierarchy())
        return;
    // Resizes that a rebuild causes within its own root are ignored, or the root could keep
    // queueing itself.
    if (Node& root = LayoutRootOf(node); &root != rebuilding)
        Enqueue(root);
}

void Layout::Flush()
{
    // The exchange empties the list first, so marks made during a round wait for the next. Roots
    // are looked up again because parents may have changed since queueing.
    for (int round = 0; round < MaxRounds && !waiting.empty(); ++round)
        for (const Handle<Node>& node : std::exchange(waiting, {}))
            if (node && node->IsActiveInHierarchy())
                Rebuild(LayoutRootOf(*node));
}

LayoutSize Layout::Measure(RectTransform& rect, int axis)
{
    const Node& node = rect.GetNode();
    const auto* fitter = node.GetComponent<ContentSizeFitter>();
    // On a fitted axis the present size is disregarded, so the content decides.
    const float own = fitter && fitter->Fits(axis) ? 0 : rect.OwnSize(axis);

    // An own size of 100 asks for {100, 100, 0}; none asks for {0, 0, 1}, a share of the spare
    // room.
    LayoutSize size{own, own, own > 0 ? 0.0f : 1.0f};
    // Where several enabled components have content, the last one wins.
    if (own <= 0)
        for (Component* component : node.Components())
            if (auto* content = dynamic_cast<ILayoutContent*>(component); content && component->IsEnabled())
                size = content->ContentSize(axis);

    if (const auto* element = Enabled<LayoutElement>(node))
    {
        // Preferred 50 over a content minimum of 80 lowers the minimum to 50; an explicit minimum
        // may raise it again.
        if (element->Preferred[axis] >= 0)
            size = {std::min(size.Min, element->Preferred[axis]), element->Preferred[axis], 0};
        size.Min = element->Min[axis] >= 0 ? element->Min[axis] : size.Min;
        size.Flexible = element->Flexible[axis] >= 0 ? element->Flexible[axis] : size.Flexible;
    }
    return {std::max(size.Min, 0.0f), std::max({size.Min, size.Preferred, 0.0f}), std::max(size.Flexible, 0.0f)};
}

void LayoutGroup::GatherChildren()
{
    children.clear();
    for (Node* child : GetNode().Children())
        if (child->IsActive() && !IsIgnored(*child))
            children.push_back(&RectTransform::Of(*child));
}

float LayoutGroup::AlignedStart(int axis, float length) const
{
    // With 200 of room, 10 of padding each side and 100 of centred content, 80 is spare and the
    // start is 10 + 40 = 50. Overlong content makes this negative and overhangs the padding.
    const float spare = GroupSize()[axis] - Padding.Total()[axis] - length;
    return (axis == 0 ? Padding.Left : Padding.Top) + spare * AlignmentShare(ChildAlignment, axis);
}

}
