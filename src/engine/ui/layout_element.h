/// Overrides the room that its node asks of a layout, or takes the node out of its parent's layout.
#pragma once

#include "engine/ui/layout.h"

namespace nuvora {

class LayoutElement final : public Component, public LayoutSource {
public:
    /// A negative value leaves the matter to the node's other components.
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    bool ignoreLayout = false;

    LayoutSizes Sizes(int axis) const override;
    int LayoutPriority() const override { return 1; }

    NV_COMPONENT(LayoutElement, Component, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth,
                 flexibleHeight, ignoreLayout)
};

}  // namespace nuvora
