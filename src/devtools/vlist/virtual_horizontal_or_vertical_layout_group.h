/// Rows and columns of records.
#pragma once

#include "devtools/vlist/virtual_layout_group.h"
#include "engine/ui/line_rule.h"

namespace nuvora::VirtualList {

// Lines records up along one main axis and leaves measuring and placing to a rule made afresh for
// the axis at hand. The two final classes below differ only in the main axis they hand to the
// constructor: 0 for a row, 1 for a column. One spacing serves both axes, while the control and
// expand flags are held per axis, and Rule picks the pair that fits.
class VirtualHorizontalOrVerticalLayoutGroup : public VirtualLayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SetProperty(_spacing, spacing); }
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool on) { SetProperty(_childForceExpandWidth, on); }
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool on) { SetProperty(_childForceExpandHeight, on); }
    bool ChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool on) { SetProperty(_childControlWidth, on); }
    bool ChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool on) { SetProperty(_childControlHeight, on); }

protected:
    explicit VirtualHorizontalOrVerticalLayoutGroup(int mainAxis) : _mainAxis(mainAxis) {}

private:
    // Final here, so that rows and columns share the same steps.
    LayoutSizes MeasureItems(int axis) final { return Rule(axis).Measure(); }
    void SetChildrenAlongAxis(int axis) final { Rule(axis).Place(); }
    LineRule Rule(int axis);

    // Set by the constructor alone and left out of the property list below, since the concrete
    // class decides it.
    int _mainAxis;
    float _spacing = 0;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    bool _childControlWidth = true;
    bool _childControlHeight = true;

    NV_COMPONENT(VirtualHorizontalOrVerticalLayoutGroup, VirtualLayoutGroup, _spacing, _childForceExpandWidth,
                 _childForceExpandHeight, _childControlWidth, _childControlHeight)
};

class VirtualHorizontalLayoutGroup final : public VirtualHorizontalOrVerticalLayoutGroup {
public:
    VirtualHorizontalLayoutGroup() : VirtualHorizontalOrVerticalLayoutGroup(0) {}

    NV_COMPONENT(VirtualHorizontalLayoutGroup, VirtualHorizontalOrVerticalLayoutGroup)
};

class VirtualVerticalLayoutGroup final : public VirtualHorizontalOrVerticalLayoutGroup {
public:
    VirtualVerticalLayoutGroup() : VirtualHorizontalOrVerticalLayoutGroup(1) {}

    NV_COMPONENT(VirtualVerticalLayoutGroup, VirtualHorizontalOrVerticalLayoutGroup)
};

}  // namespace nuvora::VirtualList
