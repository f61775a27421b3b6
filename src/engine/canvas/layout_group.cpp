/*
 * Lays children out in a line or a grid. Each axis first reports the size it would like, then
 * hands out places within the size the group was given. A line keeps its children's requests
 * between these two steps in one list that the other axis overwrites, so an axis must be arranged
 * before the next is calculated. The grid never measures its children.
 */
#include "engine/canvas/layout_group.h"

#include <algorithm>

namespace Engine
{

REGISTER_COMPONENT(HorizontalLayoutGroup);
REGISTER_COMPONENT(VerticalLayoutGroup);
REGISTER_COMPONENT(GridLayoutGroup);

void LineLayoutGroup::Calculate(int axis)
{
    asked.clear();
    LayoutSize total;
    for (RectTransform* child : RectChildren())
    {
        const LayoutSize size = asked.emplace_back(Layout::Measure(*child, axis));
        const float gap = asked.size() > 1 ? Spacing : 0;
        if (axis == lineAxis)
            total = {total.Min + gap + size.Min, total.Preferred + gap + size.Preferred,
                     total.Flexible + size.Flexible};
        else
            total = {std::max(total.Min, size.Min), std::max(total.Preferred, size.Preferred)};
    }
    const float padding = Padding.Total()[axis];
    // The cap makes a group with many flexible children count as one flexible item among its
    // siblings.
    SetLayoutInput(axis, {total.Min + padding, total.Preferred + padding, std::min(total.Flexible, 1.0f)});
}

void LineLayoutGroup::Arrange(int axis)
{
    const auto& children = RectChildren();
    const float room = GroupSize()[axis] - Padding.Total()[axis];
    if (axis != lineAxis)
    {
        for (size_t i = 0; i < children.size(); ++i)
        {
            const auto* fitter = children[i]->GetNode().GetComponent<ContentSizeFitter>();
            // Across the line, a child neither sized nor fitted fills the room; its minimum holds
            // even where the room is smaller.
            const bool keepsSize = fitter && fitter->Fits(axis) ? true : children[i]->OwnSize(axis) > 0;
            const bool fills = !keepsSize || asked[i].Flexible > 0;
            const float length = std::max(asked[i].Min, fills ? room : std::min(room, asked[i].Preferred));
            children[i]->Drive(axis, AlignedStart(axis, length), length);
        }
        return;
    }

    const float gaps = Spacing * (static_cast<float>(children.size()) - 1);
    LayoutSize total{gaps, gaps, 0};
    for (size_t i = 0; i < children.size(); ++i)
    {
        // Children without a size of their own drop their requests and share the spare room
        // equally.
        if (Even && children[i]->OwnSize(axis) <= 0)
            asked[i] = {0, 0, 1};
        total = {total.Min + asked[i].Min, total.Preferred + asked[i].Preferred, total.Flexible + asked[i].Flexible};
    }
    // Minimum 100, preferred 200 and room 150 grant each child half the way from its minimum to
    // its preferred length.
    const float granted =
        total.Preferred > total.Min ? std::clamp((room - total.Min) / (total.Preferred - total.Min), 0.0f, 1.0f) : 1;
    const float spare = total.Flexible > 0 ? std::max(0.0f, room - total.Preferred) : 0;

    float start = AlignedStart(axis, glm::mix(total.Min, total.Preferred, granted) + spare);
    for (size_t i = 0; i < children.size(); ++i)
    {
        // With 100 spare, weights of 1 and 3 receive 25 and 75.
        const float extra = spare > 0 ? spare * asked[i].Flexible / total.Flexible : 0;
        const float length = glm::mix(asked[i].Min, asked[i].Preferred, granted) + extra;
        children[i]->Drive(axis, start, length);
        start += length + Spacing;
    }
}

float GridLayoutGroup::Span(int axis, int cells, float cellLength) const
{
    // Three cells of 50 with spacing 10 span 3 * 60 - 10 = 170; no cells span 0, not -10.
    return std::max(0.0f, static_cast<float>(cells) * (cellLength + Spacing[axis]) - Spacing[axis]);
}

int GridLayoutGroup::ColumnCount() const
{
    if (Columns > 0 || Cell.x <= 0)
        return std::max(1, Columns);
    // The extra spacing makes up for the gap that the last column lacks: (170 + 10) / 60 = 3. The
    // small addition below keeps rounding from losing a column.
    const float room = GroupSize().x - Padding.Total().x + Spacing.x;
    return std::max(1, static_cast<int>(room / (Cell.x + Spacing.x) + 1e-3f));
}

int GridLayoutGroup::RowCount() const
{
    // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    return (static_cast<int>(RectChildren().size()) + ColumnCount() - 1) / ColumnCount();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    // A count that follows from the width is not settled yet, so only one column is asked for.
    const float width = Span(0, std::max(1, Columns), Cell.x) + Padding.Total().x;
    SetLayoutInput(0, {width, width, Columns > 0 && Cell.x > 0 ? 0.0f : 1.0f});
}

void GridLayoutGroup::SetLayoutHorizontal()
{
    const int columns = ColumnCount();
    // Room 170 in 3 columns with spacing 10 gives 180 / 3 - 10 = 50 each.
    const float shared = (GroupSize().x - Padding.Total().x + Spacing.x) / static_cast<float>(columns) - Spacing.x;
    const float width = Cell.x > 0 ? Cell.x : shared;
    const float start = AlignedStart(0, Span(0, columns, width));
    for (int index = 0; RectTransform * child : RectChildren())
        child->Drive(0, start + static_cast<float>(index++ % columns) * (width + Spacing.x), width);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    // The row count can depend on the group's width, so the horizontal passes must come first.
    const float height = Span(1, RowCount(), Cell.y) + Padding.Total().y;
    SetLayoutInput(1, {height, height, 0});
}

void GridLayoutGroup::SetLayoutVertical()
{
    const int columns = ColumnCount();
    const float start = AlignedStart(1, Span(1, RowCount(), Cell.y));
    for (int index = 0; RectTransform * child : RectChildren())
    {
        // Fills row by row: in 3 columns, index 4 lands in row 1.
        const int row = index++ / columns;
        child->Drive(1, start + static_cast<float>(row) * (Cell.y + Spacing.y), Cell.y);
    }
}

}
