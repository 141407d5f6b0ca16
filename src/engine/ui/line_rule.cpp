/*
 * Adds up what a group's items need on one axis, and later turns the room into an offset and a
 * size for each. Along the line, sizes and gaps add up and spare room is shared by flexible
 * weight; across it, the largest item counts and each is placed alone. Placing reads the totals
 * back from the group, so measuring has to come first.
 */
#include "engine/ui/line_rule.h"

#include "engine/ui/layout_group.h"

namespace nuvora {
namespace {

constexpr float kTiny = 0.0001f;

}  // namespace

LayoutSizes LineRule::Measure() const {
    const float padding = _group.PaddingAlong(_axis);
    LayoutSizes total{padding, padding, 0};
    for (int i = 0; i < _group.ItemCount(); ++i) {
        const LayoutSizes item = GetChildSizes(i);
        if (_settings.along) {
            const float gap = i > 0 ? _settings.spacing : 0;
            // With padding 10, spacing 5 and three items of 50, this comes to 10 + 150 + 10 = 170.
            total = {total.min + item.min + gap, total.preferred + item.preferred + gap,
                     total.flexible + item.flexible};
        } else {
            total = {std::max(total.min, item.min + padding), std::max(total.preferred, item.preferred + padding),
                     std::max(total.flexible, item.flexible)};
        }
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void LineRule::Place() const { _settings.along ? PlaceAlong() : PlaceAcross(); }

LayoutSizes LineRule::GetChildSizes(int index) const {
    const float present = _group.ItemSize(index, _axis);
    LayoutSizes sizes = _settings.controlSize ? _group.MeasureItem(index, _axis) : LayoutSizes{present, present, 0};
    if (_settings.forceExpand) sizes.flexible = std::max(sizes.flexible, 1.f);
    return sizes;
}

void LineRule::PlaceAlong() const {
    const LayoutSizes total = _group.Sizes(_axis);
    const float room = _group.Room(_axis);
    const float spare = room - total.preferred;
    const bool rigid = total.flexible < kTiny;
    // Short of room, all items give way alike from preferred towards min; spare room goes to the flexible ones.
    const float ease = total.preferred - total.min > kTiny ? InverseLerp(total.min, total.preferred, room) : 0;
    // With 60 to spare and weights 1 and 2, the share is 20 and the items gain 20 and 40. The
    // check for rigid also keeps a zero weight out of the division.
    const float share = spare > 0 && !rigid ? spare / total.flexible : 0;

    float offset = _group.PaddingBefore(_axis);
    if (spare > 0 && rigid) offset = _group.GetStartOffset(_axis, total.preferred - _group.PaddingAlong(_axis));
    for (int i = 0; i < _group.ItemCount(); ++i) {
        const LayoutSizes item = GetChildSizes(i);
        const float cell = Lerp(item.min, item.preferred, ease) + item.flexible * share;
        PlaceInCell(i, offset, cell);
        offset += cell + _settings.spacing;
    }
}

void LineRule::PlaceAcross() const {
    const float room = _group.Room(_axis);
    const float inner = room - _group.PaddingAlong(_axis);
    for (int i = 0; i < _group.ItemCount(); ++i) {
        const LayoutSizes item = GetChildSizes(i);
        // An inner room of 80 gives 80 to a flexible item, 50 to one that prefers 50, and 100 to
        // one whose minimum is 100, which then sticks out.
        const float cell = inner < item.min ? item.min : std::min(inner, item.flexible > 0 ? room : item.preferred);
        PlaceInCell(i, _group.GetStartOffset(_axis, cell), cell);
    }
}

void LineRule::PlaceInCell(int index, float offset, float cell) const {
    const float size = _settings.controlSize ? cell : _group.ItemSize(index, _axis);
    _group.PlaceItem(index, _axis, offset + (cell - size) * _group.AlignmentAlong(_axis), size);
}

}  // namespace nuvora
