/// The root of the praise effect: holds a banner of every kind and shows one of them.
#pragma once

#include <map>
#include <optional>

#include "base/math.h"
#include "board/flow/jili_effect_item.h"

namespace nuvora {

class JiliEffectHelper final : public Component {
public:
    /// `num` is for the counting banner only.
    void PlayJiliEffect(JiliEffectType type, int num = 0);
    void OnJiliAnimationEvent() {}

private:
    void OnWake() override;
    void SetFantasticNumSprite(JiliEffectItem_FantasticNum& item, int num);

    std::map<JiliEffectType, Ref<JiliEffectItem>> JiliEffectDic;
    /// Where the counting banner stood before it first made room for digits.
    std::optional<Vec2> _numberHome;

    NV_COMPONENT(JiliEffectHelper, Component, OnJiliAnimationEvent)
};

}  // namespace nuvora
