/// Lets the overlay's entry button be dragged out of the way.
#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace nuvora::DebuggerUtil {

class DebuggerFollowFinger final : public Component, public PressHandler, public DragHandler {
public:
    /// The latest press has not turned into a drag.
    bool IsClickable = false;

    void OnPointerDown(const PointerEvent&) override { IsClickable = true; }
    void OnPointerUp(const PointerEvent&) override { _isDrag = false; }
    void OnDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override { _isDrag = false; }

private:
    void OnUpdate() override;

    bool _isDrag = false;
    Ref<Node> _transform;

    NV_COMPONENT(DebuggerFollowFinger, Component, _transform)
};

}  // namespace nuvora::DebuggerUtil
