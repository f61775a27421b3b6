#pragma once

#include "engine/canvas/layout.h"
#include "foundation/prelude.h"

#include <span>

namespace Velmora::UI
{
/// Places its children left to right, and starts a new row for one that does not fit. Aligned to the bottom, it fills
/// rows from the last child backwards and from the bottom up.
class FlexibleGridLayoutGroup : public LayoutGroup
{
public:
    /// Stretches each child to the height of its row.
    bool ChildForceExpandHeight = false;
    /// Shares a row's spare width among its flexible children.
    bool ChildForceExpandWidth = false;
    /// Between neighbours, and between rows.
    float Spacing = 0;

    static void Describe(auto& fields, auto& self)
    {
        LayoutGroup::Describe(fields, self);
        fields("expandHeight", self.ChildForceExpandHeight)("expandWidth", self.ChildForceExpandWidth)("spacing",
                                                                                                       self.Spacing);
    }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetLayout(0); }
    void SetLayoutVertical() override { SetLayout(1); }

    float GetGreatestMinimumChildWidth() const;

private:
    struct Row
    {
        std::vector<RectTransform*> Children;
        Vector2 Size{0};
        /// From the edge at which the rows begin.
        float Offset = 0;
    };

    bool IsLowerAlign() const { return AlignmentShare(ChildAlignment, 1) == 1; }
    float WorkingWidth() const { return GroupSize().x - Padding.Left - Padding.Right; }
    /// There is always at least one, which may be empty.
    std::vector<Row> BreakIntoRows() const;
    void SetLayout(int axis) const;
    float CalculateRowVerticalOffset(const Row& row) const;
    void LayoutRow(const Row& row, int axis) const;

    float layoutHeight = 0;
};
} // namespace Velmora::UI
