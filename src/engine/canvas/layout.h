#pragma once

#include "engine/canvas/rect_transform.h"

#include <vector>

namespace Engine
{

enum class Alignment
{
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};
DESCRIBE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// The share of the spare room that lies before aligned content: 0 at the left or top, 1 at the right or bottom.
float AlignmentShare(Alignment alignment, int axis);

/// What a node asks of a layout group on one axis. Spare room is shared out in proportion to `Flexible`.
struct LayoutSize
{
    float Min = 0;
    float Preferred = 0;
    float Flexible = 0;
};

/// A component whose content has a size of its own. The height is asked for once the width has been set.
class ILayoutContent
{
public:
    virtual ~ILayoutContent() = default;
    virtual LayoutSize ContentSize(int axis) = 0;
};

/// Layout is redone only where something has changed, in the frame's layout step. Axis 0 is x, axis 1 is y.
namespace Layout
{

/// What the node asks for may have changed.
void MarkDirty(Node& node);
/// The node's rectangle has changed.
void MarkResized(Node& node);
/// Lays out now whatever is waiting, for code that needs the result in the same frame.
void Flush();

/// What a `LayoutElement` says, else the size the rectangle was given, else its content's. With none of them, the node
/// takes the spare room.
LayoutSize Measure(RectTransform& rect, int axis);

}

/// Overrides what a node asks of its layout group, or takes it out of the layout. A negative number says nothing.
class LayoutElement : public Component
{
public:
    bool Ignore = false;
    Vector2 Min{-1};
    Vector2 Preferred{-1};
    Vector2 Flexible{-1};

    static void Describe(auto& fields, auto& self)
    {
        fields("ignore", self.Ignore)("minWidth", self.Min.x)("minHeight", self.Min.y);
        fields("preferredWidth", self.Preferred.x)("preferredHeight", self.Preferred.y);
        fields("flexibleWidth", self.Flexible.x)("flexibleHeight", self.Flexible.y);
    }

private:
    void WhenEnabled() override { Layout::MarkDirty(GetNode()); }
    void WhenDisabled() override { Layout::MarkDirty(GetNode()); }
};

/// Gives its node the size of its content: its text, or its layout group's children.
class ContentSizeFitter : public Component
{
public:
    bool Horizontal = false;
    bool Vertical = false;

    static void Describe(auto& fields, auto& self) { fields("horizontal", self.Horizontal)("vertical", self.Vertical); }

    bool Fits(int axis) const { return IsEnabled() && (axis == 0 ? Horizontal : Vertical); }

private:
    void WhenEnabled() override { Layout::MarkDirty(GetNode()); }
};

/// Places the active children of its node. Layout runs the four passes in the order below: sizes are gathered from the
/// leaves up, and places are handed out from the top down.
class LayoutGroup : public Component, public ILayoutContent
{
public:
    Insets Padding;
    Alignment ChildAlignment = Alignment::TopLeft;

    static void Describe(auto& fields, auto& self) { fields("padding", self.Padding)("align", self.ChildAlignment); }

    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void SetLayoutHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual void SetLayoutVertical() = 0;

    LayoutSize ContentSize(int axis) override { return inputs[axis]; }

    /// The children that take part, as layout found them before the first pass.
    const std::vector<RectTransform*>& RectChildren() const { return children; }
    void GatherChildren();

protected:
    void WhenEnabled() override { Layout::MarkDirty(GetNode()); }
    void WhenChildrenChanged() override { Layout::MarkDirty(GetNode()); }

    Vector2 GroupSize() const { return RectTransform::Of(*this).Size(); }
    void SetLayoutInput(int axis, LayoutSize size) { inputs[axis] = size; }
    /// Where content of that length begins inside the padding, from the left or top edge.
    float AlignedStart(int axis, float length) const;

private:
    std::vector<RectTransform*> children;
    LayoutSize inputs[2];
};

}
