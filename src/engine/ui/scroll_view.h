/// Moves a content node inside its parent, the viewport, by drag, inertia and wheel. It runs on real time.
#pragma once

#include "base/event.h"
#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace nuvora {

class Scrollbar;

/// What happens at the ends of the content.
enum class ScrollEdge { Elastic, Clamped, None };
NV_ENUM(ScrollEdge, Elastic, Clamped, None)

class ScrollView final : public Component, public DragHandler, public WheelHandler {
public:
    /// With the normalised position, late in each frame in which content or viewport has moved or changed size.
    Event<Vec2> ValueChanged;

    const Ref<Node>& Content() const { return _content; }
    Ref<Node> Viewport() const;
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    void SetVertical(bool vertical) { _vertical = vertical; }

    /// 0 shows the content's left or bottom end and 1 its right or top end.
    Vec2 NormalizedPosition() const;
    float HorizontalPosition() const { return NormalizedPosition().x; }
    float VerticalPosition() const { return NormalizedPosition().y; }
    /// These two bring the layout up to date first.
    void SetHorizontalPosition(float position) { ScrollTo(0, position); }
    void SetVerticalPosition(float position) { ScrollTo(1, position); }

    /// Of the content, in canvas units a second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = Vec2(0); }
    bool IsDragging() const { return _dragging; }

    void OnGrab(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _dragging = false; }
    void OnWheel(const PointerEvent& event) override;

private:
    void OnWake() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void ScrollTo(int axis, float position);
    void Coast(int axis, float seconds);
    void Report();
    /// 1 on each axis that scrolls, else 0.
    Vec2 FreeAxes() const { return {_horizontal, _vertical}; }
    /// Both in the viewport's space. Content that is too small counts as large as the viewport.
    Rect ViewRect() const;
    Rect ContentRect() const;
    /// The move that would close the gap at an end, were the content first moved by `shift`.
    Vec2 Correction(Vec2 shift = Vec2(0)) const;

    Ref<Node> _content;
    OptionalRef<Scrollbar> _scrollbar;
    bool _horizontal = false;
    bool _vertical = true;
    ScrollEdge _edge = ScrollEdge::Elastic;
    /// Seconds, roughly, of the way back from beyond an end.
    float _elasticity = 0.1f;
    bool _inertia = true;
    /// The share of the speed that is left after a second.
    float _decelerationRate = 0.135f;
    float _wheelStep = 140;

    Vec2 _velocity{0};
    bool _dragging = false;
    Vec2 _grabPoint{0};
    Vec2 _grabPosition{0};
    Vec2 _lastPosition{0};
    Rect _reportedView;
    Rect _reportedContent;

    NV_COMPONENT(ScrollView, Component, _content, _scrollbar, _horizontal, _vertical, _edge, _elasticity, _inertia,
                 _decelerationRate, _wheelStep)
};

}  // namespace nuvora
