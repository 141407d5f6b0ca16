/*
 * Serves both layout passes by building a fresh LineRule from the current fields for the axis in
 * question, so no state carries over between calls.
 */
#include "engine/ui/line_layout.h"

#include "engine/scene/register.h"
#include "engine/ui/line_rule.h"

namespace nuvora {

NV_REGISTER(LineLayout)
NV_REGISTER(RowLayout)
NV_REGISTER(ColumnLayout)

LayoutSizes LineLayout::MeasureItems(int axis) { return Rule(axis).Measure(); }

void LineLayout::SetLayout(int axis) { Rule(axis).Place(); }

LineRule LineLayout::Rule(int axis) {
    return {*this, axis, {axis == _mainAxis, _spacing, ControlsSize(axis), axis == 0 ? _expandWidth : _expandHeight}};
}

}  // namespace nuvora
