#pragma once

#include "engine/canvas/layout.h"

namespace Engine
{

/// Lines its children up. Along the line each gets what it asks for; across it, a child without a size of its own fills
/// the group.
class LineLayoutGroup : public LayoutGroup
{
public:
    float Spacing = 0;
    /// Children without a size of their own share the line evenly, whatever they hold.
    bool Even = false;

    static void Describe(auto& fields, auto& self)
    {
        LayoutGroup::Describe(fields, self);
        fields("spacing", self.Spacing)("even", self.Even);
    }

    void CalculateLayoutInputHorizontal() override { Calculate(0); }
    void SetLayoutHorizontal() override { Arrange(0); }
    void CalculateLayoutInputVertical() override { Calculate(1); }
    void SetLayoutVertical() override { Arrange(1); }

protected:
    LineLayoutGroup(int lineAxis, Alignment alignment) : lineAxis(lineAxis) { ChildAlignment = alignment; }

private:
    void Calculate(int axis);
    void Arrange(int axis);

    int lineAxis;
    std::vector<LayoutSize> asked;
};

class HorizontalLayoutGroup : public LineLayoutGroup
{
public:
    HorizontalLayoutGroup() : LineLayoutGroup(0, Alignment::Center) {}
};

class VerticalLayoutGroup : public LineLayoutGroup
{
public:
    VerticalLayoutGroup() : LineLayoutGroup(1, Alignment::Top) {}
};

/// Equal cells, in rows from the top. Without `columns` a row holds as many as fit; with a cell width of 0 the columns
/// share the width.
class GridLayoutGroup : public LayoutGroup
{
public:
    Vector2 Cell{100};
    Vector2 Spacing{0};
    int Columns = 0;

    GridLayoutGroup() { ChildAlignment = Alignment::Top; }

    static void Describe(auto& fields, auto& self)
    {
        LayoutGroup::Describe(fields, self);
        fields("cell", self.Cell)("spacing", self.Spacing)("columns", self.Columns);
    }

    void CalculateLayoutInputHorizontal() override;
    void SetLayoutHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutVertical() override;

private:
    int ColumnCount() const;
    int RowCount() const;
    float Span(int axis, int cells, float cellLength) const;
};

}
