/*
 * Does the work that rows, columns and grids share: it gathers items, applies padding and
 * alignment, and turns offsets into node positions. Items are gathered when widths are measured
 * and kept for the passes that follow, so that an index means the same child throughout a rebuild.
 * The totals that a subclass measures are stored, and `Sizes` hands them to whatever measures this
 * node.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/register.h"
#include "engine/ui/layout_element.h"

namespace nuvora {
namespace {

// Used both for gathering items and for listing inputs, so that the children watched are the ones
// placed. A disabled element does not take its node out.
bool TakesPart(const Node& child) {
    if (!child.Active()) return false;
    const auto* element = child.FindRaw<LayoutElement>();
    return !(element && element->Enabled() && element->ignoreLayout);
}

}  // namespace

NV_REGISTER(LayoutGroup)

void Codec<Insets>::Read(const Json& source, Insets& insets) {
    Vec4 sides{0};
    FromJson(source, sides);
    insets = {sides.x, sides.y, sides.z, sides.w};
}

LayoutSizes LayoutGroup::MeasureItem(int index, int axis) { return Layout::Measure(*_items[index], axis); }

float LayoutGroup::ItemSize(int index, int axis) const { return _items[index]->Size()[axis]; }

void LayoutGroup::PlaceItem(int index, int axis, float offset, float size) {
    PlaceNode(*_items[index], axis, offset, size);
}

float LayoutGroup::Room(int axis) const { return GetNode().Size()[axis]; }

float LayoutGroup::PaddingAlong(int axis) const {
    return axis == 0 ? _padding.left + _padding.right : _padding.top + _padding.bottom;
}

float LayoutGroup::AlignmentAlong(int axis) const {
    const int place = static_cast<int>(_align);
    // The names run row by row in threes. `MiddleRight` is 5, which gives 2 / 2 = 1 across and 1 /
    // 2 = 0.5 down.
    return static_cast<float>(axis == 0 ? place % 3 : place / 3) / 2;
}

float LayoutGroup::GetStartOffset(int axis, float required) const {
    // With a room of 200, padding of 10 on both sides and a block of 100, centring starts at 10 +
    // 80 * 0.5 = 50.
    return PaddingBefore(axis) + (Room(axis) - (required + PaddingAlong(axis))) * AlignmentAlong(axis);
}

void LayoutGroup::GatherItems() {
    _items.clear();
    for (const auto& child : GetNode().RawChildren()) {
        if (TakesPart(*child)) _items.emplace_back(child.get());
    }
}

void LayoutGroup::ListInputs(std::vector<float>& inputs) const {
    inputs.insert(inputs.end(), {Room(0), Room(1)});
    for (const auto& child : GetNode().RawChildren()) {
        if (!TakesPart(*child)) continue;
        for (const int axis : {0, 1}) {
            inputs.push_back(child->Size()[axis]);
            // Wishes are listed only where they can affect the result; elsewhere the present size
            // is enough.
            if (!ControlsSize(axis)) continue;
            const LayoutSizes sizes = Layout::Measure(*child, axis);
            inputs.insert(inputs.end(), {sizes.min, sizes.preferred, sizes.flexible});
        }
    }
}

void LayoutGroup::PlaceNode(Node& node, int axis, float offset, float size) {
    constexpr Vec2 kTopLeft{0, 1};
    Vec2 sizes = node.Size();
    Vec2 position = node.Position();
    sizes[axis] = size;
    // Offsets run down but y runs up, hence the minus signs. An offset of 10 with a size of 40 and
    // a centred pivot gives 30 for x and -30 for y.
    position[axis] = axis == 0 ? offset + size * node.Pivot().x : -offset - size * (1 - node.Pivot().y);
    // With both anchors at one point, the size delta is the size itself.
    node.SetAnchors(kTopLeft, kTopLeft);
    node.SetSizeDelta(sizes);
    node.SetPosition(position);
}

void LayoutGroup::CalculateLayoutInput(int axis) {
    if (axis == 0) GatherItems();
    _totals[axis] = MeasureItems(axis);
}

}  // namespace nuvora
