#include "devtools/overlay/debugger_follow_finger.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"

namespace nuvora::DebuggerUtil {

NV_REGISTER(DebuggerFollowFinger)

void DebuggerFollowFinger::OnDrag(const PointerEvent&) {
    IsClickable = false;
    _isDrag = true;
}

void DebuggerFollowFinger::OnUpdate() {
    // A mouse can leave the window, and a window can shrink; the button has to stay within reach.
    const Rect view = Camera::View();
    const Vec2 wanted = _isDrag ? Input::PointerWorld() : _transform->WorldPosition();
    if (_isDrag || !view.Contains(wanted)) _transform->SetWorldPosition(glm::clamp(wanted, view.min, view.max));
}

}  // namespace nuvora::DebuggerUtil
