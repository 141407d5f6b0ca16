/// Fits its node to the content, up to a greatest width.
#pragma once

#include "engine/ui/size_fitter.h"

namespace nuvora {

class ClampedContentSizeFitter final : public SizeFitter {
private:
    void SetLayout(int axis) override;

    /// Negative for no limit.
    float maxWidth = -1;

    NV_COMPONENT(ClampedContentSizeFitter, SizeFitter, maxWidth)
};

}  // namespace nuvora
