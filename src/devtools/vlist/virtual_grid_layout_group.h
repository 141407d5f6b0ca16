/// A grid of records.
#pragma once

#include "devtools/vlist/virtual_layout_group.h"
#include "engine/ui/grid_rule.h"

namespace nuvora::VirtualList {

// Lays records out in cells of one common size. Measuring and placing both go to a rule that is
// built on the spot from the fields below, so the group keeps no second copy of its settings and a
// changed field takes part in the next pass.
class VirtualGridLayoutGroup final : public VirtualLayoutGroup {
public:
    GridCorner StartCorner() const { return _startCorner; }
    void SetStartCorner(GridCorner corner) { SetProperty(_startCorner, corner); }
    GridAxis StartAxis() const { return _startAxis; }
    void SetStartAxis(GridAxis axis) { SetProperty(_startAxis, axis); }
    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) { SetProperty(_cellSize, size); }
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) { SetProperty(_spacing, spacing); }
    GridConstraint Constraint() const { return _constraint; }
    void SetConstraint(GridConstraint constraint) { SetProperty(_constraint, constraint); }
    int ConstraintCount() const { return _constraintCount; }
    // Raises a count below 1 to 1, so SetConstraintCount(0) stores 1.
    void SetConstraintCount(int count) { SetProperty(_constraintCount, std::max(1, count)); }

private:
    LayoutSizes MeasureItems(int axis) override { return Rule().Measure(axis); }
    void SetChildrenAlongAxis(int axis) override { Rule().Place(axis); }
    GridRule Rule();

    GridCorner _startCorner = GridCorner::UpperLeft;
    GridAxis _startAxis = GridAxis::Horizontal;
    Vec2 _cellSize{100};
    Vec2 _spacing{0};
    GridConstraint _constraint = GridConstraint::Flexible;
    // Goes to the rule under every constraint, Flexible included.
    int _constraintCount = 2;

    NV_COMPONENT(VirtualGridLayoutGroup, VirtualLayoutGroup, _startCorner, _startAxis, _cellSize, _spacing, _constraint,
                 _constraintCount)
};

}  // namespace nuvora::VirtualList
