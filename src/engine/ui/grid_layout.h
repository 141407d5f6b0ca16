/// Puts its children into equal cells.
#pragma once

#include "engine/ui/grid_rule.h"
#include "engine/ui/layout_group.h"

namespace nuvora {

// Holds the settings and leaves the arithmetic to a `GridRule`. The settings are not among the
// inputs that the group lists, so a setter has to mark the layout dirty, which `SetProperty` does
// when the value differs.
class GridLayout final : public LayoutGroup {
public:
    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) { SetProperty(_cellSize, size); }
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) { SetProperty(_spacing, spacing); }
    void SetConstraint(GridConstraint constraint) { SetProperty(_constraint, constraint); }
    void SetConstraintCount(int count) { SetProperty(_constraintCount, count); }

private:
    LayoutSizes MeasureItems(int axis) override { return Rule().Measure(axis); }
    void SetLayout(int axis) override { Rule().Place(axis); }
    GridRule Rule();

    Vec2 _cellSize{100};
    Vec2 _spacing{0};
    GridCorner _startCorner = GridCorner::UpperLeft;
    // The direction in which a line is filled before the next one starts.
    GridAxis _startAxis = GridAxis::Horizontal;
    GridConstraint _constraint = GridConstraint::Flexible;
    // Columns or rows, depending on `_constraint`. It has no effect while that is `Flexible`, and
    // less than 1 counts as 1.
    int _constraintCount = 2;

    NV_COMPONENT(GridLayout, LayoutGroup, _cellSize, _spacing, _startCorner, _startAxis, _constraint, _constraintCount)
};

}  // namespace nuvora
