/*
 * Moves the content by drags, the wheel, the scrollbar and its own speed. A drag places the
 * content relative to where it was grabbed, and the late update derives a speed from that
 * movement; once the drag ends, the same update lets the content coast, spring back or stop at an
 * end. Correction tells these paths how far the content is past an end. The late update finishes
 * by comparing the view and content rectangles with the last reported ones, and only a difference
 * reaches the scrollbar and the listeners.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/register.h"
#include "engine/ui/layout.h"
#include "engine/ui/scrollbar.h"
#include "platform/time.h"

namespace nuvora {
namespace {

constexpr float kRestSpeed = 1;
constexpr float kRestDistance = 0.01f;
/// How quickly, per second, the speed that a release will keep follows the finger's.
constexpr float kSpeedTracking = 20;
constexpr float kRubberStiffness = 0.55f;

/// How far the content follows a finger that is `pull` beyond the end: less and less, and never a whole viewport.
float Rubber(float pull, float viewSize) {
    if (viewSize <= 0) return 0;
    // In a view of 1000, a pull of 100 moves the content about 52, and a pull of 1000 about 355.
    return std::copysign((1 - 1 / (std::abs(pull) * kRubberStiffness / viewSize + 1)) * viewSize, pull);
}

/// One step of a critically damped spring towards zero; returns the new distance.
float Spring(float distance, float& velocity, float smoothTime, float seconds) {
    const float omega = 2 / std::max(smoothTime, 0.001f);
    const float decay = std::exp(-omega * seconds);
    const float push = (velocity + omega * distance) * seconds;
    velocity = (velocity - omega * push) * decay;
    const float next = (distance + push) * decay;
    // Reaching or crossing zero ends the motion exactly there, so the spring neither overshoots
    // nor creeps.
    if (next * distance > 0 && std::abs(next) > kRestDistance) return next;
    velocity = 0;
    return 0;
}

}  // namespace

NV_REGISTER(ScrollView)

Ref<Node> ScrollView::Viewport() const { return _content->Parent(); }

Vec2 ScrollView::NormalizedPosition() const {
    const Rect view = ViewRect();
    const Rect content = ContentRect();
    Vec2 position{0, 1};
    for (const int axis : {0, 1}) {
        const float hidden = content.Size()[axis] - view.Size()[axis];
        // An axis with nothing hidden keeps its default, left or top, which also avoids a division
        // by zero.
        if (hidden > kRestDistance) position[axis] = (view.min[axis] - content.min[axis]) / hidden;
    }
    return position;
}

void ScrollView::ScrollTo(int axis, float position) {
    if (!std::isfinite(position)) return;
    Layout::Update();
    const Rect view = ViewRect();
    const Rect content = ContentRect();
    Vec2 place = _content->Position();
    // With a view from 0 to 400 and content 1000 long, position 0.5 puts the content's lower end
    // at -300.
    place[axis] += view.min[axis] - position * (content.Size()[axis] - view.Size()[axis]) - content.min[axis];
    _content->SetPosition(place);
    _velocity[axis] = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _dragging = true;
    _grabPoint = Viewport()->ToLocal(event.world);
    _grabPosition = _content->Position();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // It was switched on while the finger was already moving.
    if (!_dragging) OnBeginDrag(event);
    // Measured from the grab, not from the last event, so that what is held back at an end does
    // not add up. The viewport's space is used because the content itself moves.
    const Vec2 wanted = _grabPosition + (Viewport()->ToLocal(event.world) - _grabPoint) * FreeAxes();
    const Vec2 correction = Correction(wanted - _content->Position());
    Vec2 place = wanted + correction;
    if (_edge == ScrollEdge::Elastic) {
        for (const int axis : {0, 1}) place[axis] -= Rubber(correction[axis], ViewRect().Size()[axis]);
    }
    _content->SetPosition(place);
}

void ScrollView::OnWheel(const PointerEvent& event) {
    Vec2 shift = -event.wheel * _wheelStep;
    // Most mice have only the upright wheel.
    if (!_vertical) shift.x -= shift.y;
    shift *= FreeAxes();
    _content->SetPosition(_content->Position() + shift + Correction(shift));
    StopMovement();
}

void ScrollView::OnWake() {
    if (_scrollbar) _scrollbar->Moved.Add(this, [this](float position) { ScrollTo(_vertical, position); });
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    if (!_content) return;
    const float seconds = std::min<float>(Time::RealDelta(), Time::kMaxDelta);
    if (!_dragging) {
        // A correction is only right for the sizes that are about to be drawn.
        if (Correction() != Vec2(0)) Layout::Update();
        for (const int axis : {0, 1}) Coast(axis, seconds);
    } else if (_inertia && seconds > 0) {
        _velocity =
            Lerp(_velocity, (_content->Position() - _lastPosition) / seconds, Clamp01(seconds * kSpeedTracking));
    }
    _lastPosition = _content->Position();
    Report();
}

void ScrollView::Coast(int axis, float seconds) {
    float& velocity = _velocity[axis];
    Vec2 shift{0};
    if (const float gap = Correction()[axis]; gap != 0 && _edge == ScrollEdge::Elastic) {
        // The gap is the way back, so the content's distance is its negative. With a gap of 30 and
        // -20 left after the step, the shift is 10.
        shift[axis] = gap + Spring(-gap, velocity, _elasticity, seconds);
    } else {
        // The power makes the slowdown independent of the frame rate: at 0.135, a speed of 1000 is
        // 135 after a second.
        velocity *= _inertia ? std::pow(_decelerationRate, seconds) : 0;
        if (std::abs(velocity) < kRestSpeed) velocity = 0;
        shift[axis] = velocity * seconds;
    }
    if (const float gap = Correction(shift)[axis]; gap != 0 && _edge == ScrollEdge::Clamped) {
        shift[axis] += gap;
        velocity = 0;
    }
    _content->SetPosition(_content->Position() + shift);
}

void ScrollView::Report() {
    if (ViewRect() == _reportedView && ContentRect() == _reportedContent) return;
    _reportedView = ViewRect();
    _reportedContent = ContentRect();
    const int axis = _vertical;
    if (_scrollbar)
        _scrollbar->Show(axis, NormalizedPosition()[axis], _reportedView.Size()[axis], _reportedContent.Size()[axis]);
    ValueChanged.Raise(NormalizedPosition());
}

Rect ScrollView::ViewRect() const { return Viewport()->LocalRect(); }

Rect ScrollView::ContentRect() const {
    const Rect rect = Affine::Of(_content->LocalPosition(), 0, _content->Scale()).Bounds(_content->LocalRect());
    const Vec2 missing = glm::max(ViewRect().Size() - rect.Size(), Vec2(0));
    // The missing length is added around the pivot: with pivot 1 on y, short content gets it all
    // below and so rests at the top.
    return {rect.min - missing * _content->Pivot(), rect.max + missing * (1.f - _content->Pivot())};
}

Vec2 ScrollView::Correction(Vec2 shift) const {
    if (_edge == ScrollEdge::None) return Vec2(0);
    const Rect view = ViewRect();
    const Rect content = ContentRect();
    // At most one term per axis is not zero, as the content counts as no shorter than the view.
    // View 0 to 400 and content 20 to 1020 give -20.
    Vec2 correction = glm::min(view.min - content.min - shift, 0.f) + glm::max(view.max - content.max - shift, 0.f);
    for (const int axis : {0, 1}) {
        if (std::abs(correction[axis]) < kRestDistance) correction[axis] = 0;
    }
    return correction * FreeAxes();
}

}  // namespace nuvora
