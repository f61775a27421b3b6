/*
 * Flows children into rows by their preferred widths, then positions them one axis at a time.
 * BreakIntoRows is the common base: the height calculation and both layout passes call it afresh,
 * so no rows are stored. It depends on the group's current width, which must therefore be settled
 * before the height is calculated. That height is kept in layoutHeight and used when rows are
 * placed vertically.
 */
#include "foundation/ui/flexible_grid_layout_group.h"

#include <algorithm>

namespace Velmora::UI
{
REGISTER_COMPONENT(FlexibleGridLayoutGroup);

float FlexibleGridLayoutGroup::GetGreatestMinimumChildWidth() const
{
    float greatest = 0;
    for (RectTransform* child : RectChildren())
        greatest = std::max(greatest, Layout::Measure(*child, 0).Min);
    return greatest;
}

void FlexibleGridLayoutGroup::CalculateLayoutInputHorizontal()
{
    const float least = GetGreatestMinimumChildWidth() + Padding.Left + Padding.Right;
    SetLayoutInput(0, {least, least, 0});
}

void FlexibleGridLayoutGroup::CalculateLayoutInputVertical()
{
    const Row last = BreakIntoRows().back();
    // The last row lies farthest from the starting edge, so its end plus the opposite padding is
    // the full height. With paddings of 5, spacing 4 and rows 20 and 30 high, the offsets are 5
    // and 29 and the height is 64.
    layoutHeight = last.Offset + last.Size.y + (IsLowerAlign() ? Padding.Top : Padding.Bottom);
    SetLayoutInput(1, {layoutHeight, layoutHeight, 0});
}

std::vector<FlexibleGridLayoutGroup::Row> FlexibleGridLayoutGroup::BreakIntoRows() const
{
    std::vector<RectTransform*> ordered = RectChildren();
    if (IsLowerAlign())
        std::ranges::reverse(ordered);

    const float workingWidth = WorkingWidth();
    std::vector<Row> rows(1);
    rows.back().Offset = IsLowerAlign() ? Padding.Bottom : Padding.Top;
    for (RectTransform* child : ordered)
    {
        const float width = std::min(Layout::Measure(*child, 0).Preferred, workingWidth);
        // A row takes its first child without a test, so no row is left empty by a wide one. In a
        // width of 100 with spacing 10, a 30 fits after a 60, but a 31 starts a new row.
        if (const Row& full = rows.back(); !full.Children.empty() && full.Size.x + Spacing + width > workingWidth)
            rows.push_back({{}, Vector2(0), full.Offset + full.Size.y + Spacing});

        Row& row = rows.back();
        row.Size.x += row.Children.empty() ? width : Spacing + width;
        row.Size.y = std::max(row.Size.y, Layout::Measure(*child, 1).Preferred);
        // Children arrive in reverse when aligned to the bottom, so inserting at the front
        // restores their order within the row. Five children at two per row give 4 5 at the
        // bottom, 2 3 above and 1 on top.
        row.Children.insert(IsLowerAlign() ? row.Children.begin() : row.Children.end(), child);
    }
    return rows;
}

void FlexibleGridLayoutGroup::SetLayout(int axis) const
{
    for (const Row& row : BreakIntoRows())
        LayoutRow(row, axis);
}

float FlexibleGridLayoutGroup::CalculateRowVerticalOffset(const Row& row) const
{
    // Offsets here count up from the bottom: in a group 200 high, a row of height 20 at offset 5
    // is placed at 175.
    if (IsLowerAlign())
        return GroupSize().y - row.Offset - row.Size.y;
    // Relies on layoutHeight from the latest CalculateLayoutInputVertical to share out the unused
    // height.
    return (GroupSize().y - layoutHeight) * AlignmentShare(ChildAlignment, 1) + row.Offset;
}

void FlexibleGridLayoutGroup::LayoutRow(const Row& row, int axis) const
{
    const auto isFlexible = [](RectTransform* child) { return Layout::Measure(*child, 0).Flexible > 0; };
    const float spare = WorkingWidth() - row.Size.x;
    const auto flexibleCount = static_cast<float>(std::ranges::count_if(row.Children, isFlexible));
    // A spare width of 60 with two flexible children gives each 30 more. With no flexible child
    // the spare stays unused, and the division by zero is avoided.
    const float extra = ChildForceExpandWidth && flexibleCount > 0 ? spare / flexibleCount : 0;

    float x = Padding.Left + (ChildForceExpandWidth ? 0 : spare * AlignmentShare(ChildAlignment, 0));
    for (RectTransform* child : row.Children)
    {
        const float width =
            std::min(Layout::Measure(*child, 0).Preferred + (isFlexible(child) ? extra : 0), WorkingWidth());
        const float height = ChildForceExpandHeight ? row.Size.y : Layout::Measure(*child, 1).Preferred;
        // Both sizes are worked out on either pass, but only the requested axis is driven.
        if (axis == 0)
            child->Drive(0, x, width);
        else
            child->Drive(1, CalculateRowVerticalOffset(row) + (row.Size.y - height) * AlignmentShare(ChildAlignment, 1),
                         height);
        x += width + Spacing;
    }
}
} // namespace Velmora::UI
