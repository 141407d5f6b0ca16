/*
 * Shows a scroll position as a handle between anchors on its track, and turns a pointer on the
 * track back into a position. A drag only raises Moved and leaves the handle alone; the handle
 * follows when Show is called with the new position.
 */
#include "engine/ui/scrollbar.h"

#include "engine/scene/register.h"

namespace nuvora {
namespace {

constexpr float kShortestHandle = 0.08f;
constexpr float kWholeTrack = 0.999f;

}  // namespace

NV_REGISTER(Scrollbar)

void Scrollbar::Show(int axis, float position, float viewSize, float contentSize) {
    _axis = axis;
    _length = contentSize > 0 ? std::clamp(viewSize / contentSize, kShortestHandle, 1.f) : 1;
    // With 400 of 1000 in view, the handle takes 0.4 of the track, and position 0.5 starts it at
    // 0.3.
    _start = Clamp01(position) * (1 - _length);
    Vec2 min{0}, max{1};
    min[axis] = _start;
    max[axis] = _start + _length;
    _handle->SetAnchors(min, max);
    _handle->SetActive(_length < kWholeTrack);
}

void Scrollbar::OnGrab(const PointerEvent& event) {
    _grabOffset = FractionAt(event.world) - _start;
    // A press beside the handle takes it by its middle.
    if (_grabOffset < 0 || _grabOffset > _length) _grabOffset = _length / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    if (_length < kWholeTrack) Moved.Raise(Clamp01((FractionAt(event.world) - _grabOffset) / (1 - _length)));
}

float Scrollbar::FractionAt(Vec2 world) const {
    const Node& track = *_handle->Parent();
    return InverseLerp(track.LocalRect().min[_axis], track.LocalRect().max[_axis], track.ToLocal(world)[_axis]);
}

}  // namespace nuvora
