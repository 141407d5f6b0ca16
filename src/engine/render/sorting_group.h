/// Sorts everything below its node as one piece; inside, things sort among themselves.
#pragma once

#include "engine/render/visual.h"

namespace nuvora {

class SortingGroup final : public SortedVisual {
public:
    /// Takes the piece out of the groups around it, to sort among the canvases and the top-level groups.
    bool SortAtRoot() const { return _sortAtRoot; }
    void SetSortAtRoot(bool on) { _sortAtRoot = on; }

    void Affect(DrawScope& scope) const override;

private:
    bool _sortAtRoot = false;

    NV_COMPONENT(SortingGroup, SortedVisual, _sortAtRoot)
};

}  // namespace nuvora
