/// Rows and columns. Children keep their sizes unless the group is told to control them.
#pragma once

#include "engine/ui/layout_group.h"

namespace nuvora {

class LineRule;

class LineLayout : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SetProperty(_spacing, spacing); }

protected:
    // Axis 0 is x and 1 is y. The items follow each other on this one; on the other axis each is
    // placed by itself.
    explicit LineLayout(int mainAxis) : _mainAxis(mainAxis) {}

private:
    LayoutSizes MeasureItems(int axis) override;
    void SetLayout(int axis) override;
    bool ControlsSize(int axis) const override { return axis == 0 ? _controlWidth : _controlHeight; }
    // The rule keeps a reference to this group, so it is used at once and not stored.
    LineRule Rule(int axis);

    int _mainAxis;
    float _spacing = 0;
    bool _controlWidth = false;
    bool _controlHeight = false;
    // With expand but no control, the cells grow while the items keep their sizes and are aligned
    // inside them.
    bool _expandWidth = false;
    bool _expandHeight = false;

    NV_COMPONENT(LineLayout, LayoutGroup, _spacing, _controlWidth, _controlHeight, _expandWidth, _expandHeight)
};

class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}

    NV_COMPONENT(RowLayout, LineLayout)
};

class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}

    NV_COMPONENT(ColumnLayout, LineLayout)
};

}  // namespace nuvora
