/// Fades everything below its node together (sprites and particles too), and can keep taps or interaction from it.
#pragma once

#include "engine/render/visual.h"

namespace nuvora {

class CanvasGroup final : public Visual {
public:
    /// False when a group on the node or above it forbids interaction.
    static bool AllowsInteraction(const Node& node);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    /// While off, controls still stop taps but do not answer them.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    /// While off, taps go through to what lies beneath.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }

    void Affect(DrawScope& scope) const override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;

    NV_COMPONENT(CanvasGroup, Visual, _alpha, _interactable, _blocksRaycasts)
};

}  // namespace nuvora
