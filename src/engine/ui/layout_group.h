/// The base of rows, columns and grids: padding, alignment and the totals that the group reports as a source. Its items
/// are the node's active children, unless a subclass answers for others.
#pragma once

#include <array>
#include <vector>

#include "base/json.h"
#include "engine/ui/layout.h"

namespace nuvora {

enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
NV_ENUM(ChildAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
        LowerCenter, LowerRight)

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// Left, top, right and bottom, or one number for all.
template <>
struct Codec<Insets> {
    static void Read(const Json& source, Insets& insets);
};

class LayoutGroup : public LayoutController, public LayoutSource {
public:
    Insets Padding() const { return _padding; }
    void SetPadding(Insets padding) { SetProperty(_padding, padding); }
    ChildAlignment Alignment() const { return _align; }
    void SetAlignment(ChildAlignment alignment) { SetProperty(_align, alignment); }

    LayoutSizes Sizes(int axis) const final { return _totals[axis]; }

    // What the rules of a row or grid work with. Offsets run right and down from the top left corner.

    virtual int ItemCount() const { return static_cast<int>(_items.size()); }
    virtual LayoutSizes MeasureItem(int index, int axis);
    virtual float ItemSize(int index, int axis) const;
    virtual void PlaceItem(int index, int axis, float offset, float size);

    float Room(int axis) const;
    float PaddingAlong(int axis) const;
    float PaddingBefore(int axis) const { return axis == 0 ? _padding.left : _padding.top; }
    /// 0, 0.5 or 1.
    float AlignmentAlong(int axis) const;
    /// Where a block of that size starts, given the padding and the alignment.
    float GetStartOffset(int axis, float required) const;

protected:
    explicit LayoutGroup(ChildAlignment alignment = ChildAlignment::MiddleCenter) : _align(alignment) {}

    virtual LayoutSizes MeasureItems(int axis) = 0;
    virtual void GatherItems();
    /// Whether the items' wishes count on this axis, rather than just their present sizes.
    virtual bool ControlsSize(int /*axis*/) const { return false; }

    void ListInputs(std::vector<float>& inputs) const override;
    void OnChildrenChanged() override { SetDirty(); }

    /// Anchors the node to its parent's top left corner and sets one axis of its rectangle.
    static void PlaceNode(Node& node, int axis, float offset, float size);

private:
    void CalculateLayoutInput(int axis) final;
    bool PlacesChildren() const final { return true; }

    Insets _padding;
    ChildAlignment _align;
    std::array<LayoutSizes, 2> _totals{{{0, 0, 0}, {0, 0, 0}}};
    std::vector<Ref<Node>> _items;

    NV_COMPONENT(LayoutGroup, LayoutController, _padding, _align)
};

}  // namespace nuvora
