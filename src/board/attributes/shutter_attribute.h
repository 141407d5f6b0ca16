/// Doors over a screw. While the screw is uncovered, they open and close in turn with every tap on another.
#pragma once

#include <string>

#include "board/attributes/base_attribute.h"

namespace nuvora {

class Animator;

class ShutterAttribute final : public BaseAttribute {
public:
    /// "0" is open and any other integer closed; any other text leaves it open.
    void SetInitState(const std::string& state);
    void Open();

    bool CanClick() const override { return _state == kOpen; }
    FailType BlockedAs() const override { return FailType::Shutter; }
    void OnCollectedByLine() override;

private:
    static constexpr int kOpen = 0, kClosed = 1;

    void OnEnable() override;
    void OnScrewClicked(int layer, int id) override;
    void Switch();
    void ShowAtRest();

    Ref<Animator> _ani;
    int _state = kOpen;

    NV_COMPONENT(ShutterAttribute, BaseAttribute, _ani)
};

}  // namespace nuvora
