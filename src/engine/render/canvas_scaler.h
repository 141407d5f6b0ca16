/// Decides how many screen pixels a unit of the root canvas on its node takes. Its defaults are those of a canvas
/// without a scaler: the design's 1080 x 1920, expanded to the screen's shape.
#pragma once

#include "base/math.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace nuvora {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
NV_ENUM(ScaleMode, ConstantPixelSize, ScaleWithScreenSize)

/// `Expand` makes the canvas at least as large as the reference on both sides, `Shrink` at most.
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
NV_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)

class CanvasScaler final : public Component {
public:
    static float DesignScaleFactor();
    float ScaleFactor() const;

    ScaleMode GetScaleMode() const { return _scaleMode; }
    void SetScaleMode(ScaleMode mode) { Change(_scaleMode, mode); }
    ScreenMatchMode MatchMode() const { return _matchMode; }
    void SetMatchMode(ScreenMatchMode mode) { Change(_matchMode, mode); }
    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 resolution) { Change(_referenceResolution, resolution); }
    /// For `MatchWidthOrHeight`: 0 matches the width, 1 the height.
    float Match() const { return _match; }
    void SetMatch(float match) { Change(_match, match); }

private:
    template <class T>
    void Change(T& field, T value) {
        field = value;
        RefitCanvas();
    }

    void OnEnable() override { RefitCanvas(); }
    void RefitCanvas();

    ScaleMode _scaleMode = ScaleMode::ScaleWithScreenSize;
    ScreenMatchMode _matchMode = ScreenMatchMode::Expand;
    Vec2 _referenceResolution = Camera::kDesignSize;
    float _match = 0;

    NV_COMPONENT(CanvasScaler, Component, _scaleMode, _matchMode, _referenceResolution, _match)
};

}  // namespace nuvora
