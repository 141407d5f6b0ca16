/// The track and handle beside a scroll view. The handle hides while all of the content is in view.
#pragma once

#include "base/event.h"
#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace nuvora {

class Scrollbar final : public Component, public DragHandler {
public:
    /// With the normalised position that the handle was taken to.
    Event<float> Moved;

    void Show(int axis, float position, float viewSize, float contentSize);

    void OnGrab(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

private:
    /// Along the track, from 0 to 1.
    float FractionAt(Vec2 world) const;

    Ref<Node> _handle;
    int _axis = 1;
    /// All as fractions of the track.
    float _start = 0;
    float _length = 1;
    float _grabOffset = 0;

    NV_COMPONENT(Scrollbar, Component, _handle)
};

}  // namespace nuvora
