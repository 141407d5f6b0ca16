/*
 * Turns a pointer position on the track into a value, and a value into anchors for the fill and
 * handle. Setters and pointer input end in SetValueWithoutNotify, which limits the value and
 * refreshes the display; SetValue adds the event when the result differs.
 */
#include "engine/ui/slider.h"

#include "engine/render/image.h"
#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(Slider)

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) ValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // Rounding comes before clamping, so an end that is not whole can still be reached: with a
    // maximum of 2.5, 2.6 rounds to 3 and becomes 2.5.
    _value = std::max(_minValue, std::min(_wholeNumbers ? std::nearbyint(value) : value, _maxValue));
    ShowValue();
}

void Slider::SetRange(float min, float max) {
    _minValue = min;
    _maxValue = max;
    // Raises the event only if the new range moves the value.
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    MoveTo(event.world);
}

void Slider::OnFieldsChanged() {
    Selectable::OnFieldsChanged();
    SetValueWithoutNotify(_value);
}

void Slider::MoveTo(Vec2 world) {
    if (!AcceptsInput()) return;
    const Node& track = _handle ? *_handle->Parent() : _fill ? *_fill->Parent() : GetNode();
    const Rect rect = track.LocalRect();
    const int axis = _vertical;
    SetValue(Lerp(_minValue, _maxValue, InverseLerp(rect.min[axis], rect.max[axis], track.ToLocal(world)[axis])));
}

void Slider::ShowValue() {
    const float fraction = NormalizedValue();
    if (_handle) Anchor(*_handle, fraction, fraction);
    if (_fill) Anchor(*_fill, 0, fraction);
    if (_fillImage) _fillImage->SetFillAmount(fraction);
}

void Slider::Anchor(Node& node, float from, float to) const {
    Vec2 min = node.AnchorMin();
    Vec2 max = node.AnchorMax();
    min[_vertical] = from;
    max[_vertical] = to;
    node.SetAnchors(min, max);
}

}  // namespace nuvora
