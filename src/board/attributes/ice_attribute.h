/// Ice round a screw. Once the screw is uncovered, three taps on other screws break it.
#pragma once

#include <vector>

#include "board/attributes/base_attribute.h"

namespace nuvora {

class Animator;
class ParticleEmitter;

class IceAttribute final : public BaseAttribute {
public:
    bool CanClick() const override { return _iceHP == 0; }
    FailType BlockedAs() const override { return FailType::Ice; }
    /// Breaks whatever is left.
    void Shatter();

private:
    void OnScrewClicked(int layer, int id) override;
    void BreakTo(int hp);

    /// The looks for one, two and three taps left.
    std::vector<Ref<Node>> _goIcePieces;
    Ref<ParticleEmitter> _psIce;
    Ref<Animator> _ani;
    int _iceHP = 3;

    NV_COMPONENT(IceAttribute, BaseAttribute, _goIcePieces, _psIce, _ani)
};

}  // namespace nuvora
