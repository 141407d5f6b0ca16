/// How a row or column shares its room out among the items of a group, on one axis.
#pragma once

#include "engine/ui/layout.h"

namespace nuvora {

class LayoutGroup;

class LineRule final {
public:
    struct Settings {
        /// The axis is the one that the items follow each other on.
        bool along = true;
        float spacing = 0;
        /// Items get the size that they ask for; otherwise they keep their own.
        bool controlSize = false;
        /// Every item takes a share of the spare room.
        bool forceExpand = false;
    };

    LineRule(LayoutGroup& group, int axis, Settings settings) : _group(group), _axis(axis), _settings(settings) {}

    LayoutSizes Measure() const;
    /// Relies on the group reporting the totals of `Measure`.
    void Place() const;

private:
    LayoutSizes GetChildSizes(int index) const;
    void PlaceAlong() const;
    void PlaceAcross() const;
    void PlaceInCell(int index, float offset, float cell) const;

    LayoutGroup& _group;
    int _axis;
    Settings _settings;
};

}  // namespace nuvora
