/// How a grid deals equal cells out to the items of a group.
#pragma once

#include "base/math.h"
#include "engine/ui/layout.h"

namespace nuvora {

class LayoutGroup;

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
NV_ENUM(GridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight)

enum class GridAxis { Horizontal, Vertical };
NV_ENUM(GridAxis, Horizontal, Vertical)

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
NV_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

class GridRule final {
public:
    struct Settings {
        Vec2 cellSize;
        Vec2 spacing;
        GridCorner startCorner;
        GridAxis startAxis;
        GridConstraint constraint;
        int constraintCount;
    };

    GridRule(LayoutGroup& group, const Settings& settings) : _group(group), _settings(settings) {}

    LayoutSizes Measure(int axis) const;
    /// Positions wait for the vertical pass, when the group has its final size; the first only sets widths.
    void Place(int axis) const;

private:
    /// The columns (axis 0) or rows that are on offer.
    int Capacity(int axis) const;
    /// The lines that the items fill at `perLine` each.
    int LinesFor(int perLine) const;
    float Span(int axis, int cells) const;

    LayoutGroup& _group;
    Settings _settings;
};

}  // namespace nuvora
