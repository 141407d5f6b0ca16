/// Draws what is below its node in the order of the tree. A root canvas sizes and scales its node to cover the screen;
/// a nested one can sort by itself. Switching a canvas off hides its nodes, which run on.
#pragma once

#include "engine/render/visual.h"

namespace nuvora {

/// `Overlay` lies above every sorting layer; `World` leaves the node's placement alone.
enum class CanvasMode { Camera, Overlay, World };
NV_ENUM(CanvasMode, Camera, Overlay, World)

class Canvas final : public SortedVisual {
public:
    Canvas() { SetSortingLayer(SortingLayer::UI); }

    CanvasMode Mode() const { return _mode; }
    void SetMode(CanvasMode mode) { _mode = mode; }

    bool IsRoot() const;
    /// The outermost canvas above this one, or itself.
    Ref<Canvas> RootCanvas();
    /// Screen pixels to a canvas unit.
    float ScaleFactor();
    /// Happens by itself when the canvas is enabled, and in every frame.
    void FitToScreen();

    void Affect(DrawScope& scope) const override;

private:
    void OnEnable() override { FitToScreen(); }
    void OnUpdate() override { FitToScreen(); }
    /// Again, as the camera may have moved since.
    void OnLateUpdate() override { FitToScreen(); }

    CanvasMode _mode = CanvasMode::Camera;

    NV_COMPONENT(Canvas, SortedVisual, _mode)
};

}  // namespace nuvora
