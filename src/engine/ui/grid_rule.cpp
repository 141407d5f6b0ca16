/*
 * Works out how many cells a grid has along each axis and where an item's cell lies. Measuring and
 * placing both rest on `Capacity`, which follows the constraint or else counts the cells that fit
 * into the group's present size.
 */
#include "engine/ui/grid_rule.h"

#include <array>
#include <climits>

#include "engine/ui/layout_group.h"

namespace nuvora {
namespace {

/// Keeps rounding from costing a cell that fits exactly.
constexpr float kSlack = 0.001f;

}  // namespace

LayoutSizes GridRule::Measure(int axis) const {
    const auto room = [&](int cells) { return _group.PaddingAlong(axis) + Span(axis, cells); };
    if (_settings.constraint != GridConstraint::Flexible) return {room(Capacity(axis)), room(Capacity(axis))};
    // At least one column, and preferably a block that is about square: ten items ask for four
    // columns.
    if (axis == 0) return {room(1), room(CeilToInt(std::sqrt(_group.ItemCount())))};
    // The columns are counted from the group's width, so that has to be set before heights are
    // measured.
    const float height = room(LinesFor(Capacity(0)));
    return {height, height};
}

void GridRule::Place(int axis) const {
    const int count = _group.ItemCount();
    if (count == 0) return;
    if (axis == 0) {
        for (int i = 0; i < count; ++i) _group.PlaceItem(i, 0, 0, _settings.cellSize.x);
        return;
    }
    const int main = static_cast<int>(_settings.startAxis);
    const int perLine = std::max(1, Capacity(main));
    const int corner = static_cast<int>(_settings.startCorner);
    // Odd corners are on the right, and the last two are at the bottom.
    const std::array reversed{corner % 2 == 1, corner / 2 == 1};
    for (const int side : {0, 1}) {
        const int used = std::clamp(Capacity(side), 1, side == main ? count : LinesFor(perLine));
        const float start = _group.GetStartOffset(side, Span(side, used));
        const float step = _settings.cellSize[side] + _settings.spacing[side];
        for (int i = 0; i < count; ++i) {
            const int cell = side == main ? i % perLine : i / perLine;
            _group.PlaceItem(i, side, start + step * (reversed[side] ? used - 1 - cell : cell),
                             _settings.cellSize[side]);
        }
    }
}

int GridRule::Capacity(int axis) const {
    if (_settings.constraint != GridConstraint::Flexible) {
        const int fixedAxis = _settings.constraint == GridConstraint::FixedColumnCount ? 0 : 1;
        const int fixed = std::max(1, _settings.constraintCount);
        return axis == fixedAxis ? fixed : LinesFor(fixed);
    }
    const float step = _settings.cellSize[axis] + _settings.spacing[axis];
    // Cells that do not advance would fit without end, and the division below needs a positive
    // step.
    if (step <= 0) return INT_MAX;
    const float inner = _group.Room(axis) - _group.PaddingAlong(axis);
    // One spacing is added because the last cell has none after it: with cells of 100 and gaps of
    // 10, a room of 320 gives 330 / 110 = 3.
    return std::max(1, FloorToInt((inner + _settings.spacing[axis] + kSlack) / step));
}

int GridRule::LinesFor(int perLine) const {
    const int count = _group.ItemCount();
    // Rounds up, so 7 items at 3 each fill 3 lines. Written this way it cannot overflow when
    // `perLine` is `INT_MAX`.
    return count == 0 ? 0 : (count - 1) / perLine + 1;
}

float GridRule::Span(int axis, int cells) const {
    return (_settings.cellSize[axis] + _settings.spacing[axis]) * cells - _settings.spacing[axis];
}

}  // namespace nuvora
