/// A value in a range, shown by a fill and a handle. With interaction off it is a progress bar.
#pragma once

#include "base/event.h"
#include "engine/ui/selectable.h"

namespace nuvora {

class Image;

class Slider final : public Selectable, public DragHandler {
public:
    Event<float> ValueChanged;

    float Value() const { return _value; }
    /// Clamped to the range.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { MoveTo(event.world); }
    bool DragsAtOnce() const override { return true; }
    void OnFieldsChanged() override;

private:
    void OnWake() override { SetValueWithoutNotify(_value); }
    void MoveTo(Vec2 world);
    void ShowValue();
    void Anchor(Node& node, float from, float to) const;

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    bool _vertical = false;
    /// The fill stretches and the handle travels across their parents; the image is uncovered instead.
    OptionalRef<Node> _fill;
    OptionalRef<Node> _handle;
    OptionalRef<Image> _fillImage;

    NV_COMPONENT(Slider, Selectable, _value, _minValue, _maxValue, _wholeNumbers, _vertical, _fill, _handle, _fillImage)
};

}  // namespace nuvora
