/*
 * Sizes a root canvas's node in canvas units, scales it to fill the camera's view, and tells the
 * draw order how the canvas sorts.
 */
#include "engine/render/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/canvas_scaler.h"
#include "engine/scene/register.h"
#include "platform/screen.h"

namespace nuvora {
namespace {

Ref<Canvas> CanvasAbove(const Node& node) {
    return node.RawParent() ? node.RawParent()->GetInParents<Canvas>() : nullptr;
}

}  // namespace

NV_REGISTER(Canvas)

bool Canvas::IsRoot() const { return !CanvasAbove(GetNode()); }

Ref<Canvas> Canvas::RootCanvas() {
    const Ref<Canvas> above = CanvasAbove(GetNode());
    return above ? above->RootCanvas() : this;
}

float Canvas::ScaleFactor() {
    const Ref<CanvasScaler> scaler = RootCanvas()->GetNode().Get<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFactor() : CanvasScaler::DesignScaleFactor();
}

void Canvas::FitToScreen() {
    if (_mode == CanvasMode::World || !IsRoot()) return;
    Node& node = GetNode();
    const Rect view = Camera::View();
    const Vec2 size = Screen::Size() / ScaleFactor();
    node.SetPivot(Vec2(0.5f));
    node.SetSize(size);
    // With a view 20 high and a size of 1920 units, a unit becomes 20 / 1920 of the world. The
    // width then fits too, as size and view share the screen's aspect.
    node.SetScale(view.Height() / size.y);
    node.SetWorldPosition(view.Center());
}

void Canvas::Affect(DrawScope& scope) const {
    // Marks all below as under a canvas and learns in the same step whether one was there already.
    const bool root = !std::exchange(scope.underCanvas, true);
    scope.hidden |= !Enabled();
    if (!root && !OverrideSorting()) return;
    scope.unit = DrawScope::Unit::Canvas;
    scope.key = Key();
    if (root && _mode == CanvasMode::Overlay) scope.key.layer = SortingLayer::Overlay;
}

}  // namespace nuvora
