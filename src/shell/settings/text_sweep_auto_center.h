/// Tells the shine that sweeps across a label where the middle of its text is, in canvas units from the screen's
/// centre.
#pragma once

#include <optional>

#include "base/math.h"
#include "engine/scene/component.h"

namespace nuvora {

class Text;

class TextSweepAutoCenter final : public Component {
private:
    static constexpr float CenterEpsilonSqr = 0.25f;
    static constexpr const char* SweepCenterID = "_SweepCenter";

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { UpdateCenter(); }
    /// Nodes don't report being resized or scrolled, so this watches the rectangle; the text is measured only on a
    /// change.
    void OnLateUpdate() override;
    void UpdateCenter();

    Ref<Text> _label;
    Rect _lastRect;
    std::optional<Vec2> _lastCenter;

    NV_COMPONENT(TextSweepAutoCenter, Component)
};

}  // namespace nuvora
