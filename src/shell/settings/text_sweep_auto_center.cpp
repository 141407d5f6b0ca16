/*
 * Keeps the sweep centre in the label's material in step with its text: a text change, a new
 * parent or a changed world rectangle all lead to UpdateCenter.
 */
#include "shell/settings/text_sweep_auto_center.h"

#include "engine/render/canvas.h"
#include "engine/render/material.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"

namespace nuvora {

NV_REGISTER(TextSweepAutoCenter)

void TextSweepAutoCenter::OnEnable() {
    _label = GetNode().Get<Text>();
    // Forgetting the old centre makes the next update write to the material even if the text has
    // not moved.
    _lastCenter.reset();
    if (_label) _label->onTextChanged.Add(this, &TextSweepAutoCenter::UpdateCenter);
    UpdateCenter();
}

void TextSweepAutoCenter::OnDisable() {
    if (_label) _label->onTextChanged.RemoveAll(this);
}

void TextSweepAutoCenter::OnLateUpdate() {
    const Rect rect = GetNode().WorldRect();
    if (std::exchange(_lastRect, rect) != rect) UpdateCenter();
}

void TextSweepAutoCenter::UpdateCenter() {
    if (!_label || !_label->SharedMaterial() || !_label->SharedMaterial()->Has(SweepCenterID)) return;
    const Ref<Canvas> canvas = _label->GetCanvas();
    if (!canvas) return;
    const Vec2 center = canvas->RootCanvas()->GetNode().ToLocal(GetNode().ToWorld(_label->TextBounds().Center()));
    // The limit is a squared distance, so moves shorter than 0.5 units are ignored: a shift of
    // (0.3, 0.3) gives 0.18 and writes nothing.
    if (_lastCenter && glm::dot(center - *_lastCenter, center - *_lastCenter) < CenterEpsilonSqr) return;
    _lastCenter = center;
    _label->OwnMaterial().SetVector(SweepCenterID, {center, 0, 0});
}

}  // namespace nuvora
