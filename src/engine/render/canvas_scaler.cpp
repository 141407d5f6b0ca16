/*
 * Derives the pixels per canvas unit from the screen's size over a reference size, and refits the
 * canvas at once when a setting changes.
 */
#include "engine/render/canvas_scaler.h"

#include "engine/render/canvas.h"
#include "engine/scene/register.h"
#include "platform/screen.h"

namespace nuvora {

NV_REGISTER(CanvasScaler)

float CanvasScaler::DesignScaleFactor() {
    const Vec2 ratio = Screen::Size() / Camera::kDesignSize;
    return std::min(ratio.x, ratio.y);
}

float CanvasScaler::ScaleFactor() const {
    if (_scaleMode == ScaleMode::ConstantPixelSize) return 1;
    const Vec2 ratio = Screen::Size() / glm::max(_referenceResolution, 1.f);
    if (_matchMode == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
    if (_matchMode == ScreenMatchMode::Shrink) return std::max(ratio.x, ratio.y);
    // Blends the ratios as powers: 2 and 0.5 at a match of 0.5 give 1, where a plain average would
    // give 1.25.
    return std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
}

void CanvasScaler::RefitCanvas() {
    if (const Ref<Canvas> canvas = GetNode().Get<Canvas>()) canvas->FitToScreen();
}

}  // namespace nuvora
