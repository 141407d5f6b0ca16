/// One banner of the praise effect.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {

class Image;

enum class JiliEffectType { None, Clear, Nice, Great, Awesome, Excellent, Fantastic, FantasticNum };
NV_ENUM(JiliEffectType, None, Clear, Nice, Great, Awesome, Excellent, Fantastic, FantasticNum)

class JiliEffectItem : public Component {
public:
    JiliEffectType type = JiliEffectType::None;

    void OnJiliAnimationEvent() {}

    NV_COMPONENT(JiliEffectItem, Component, type, OnJiliAnimationEvent)
};

/// The banner that counts; its digits from left to right.
class JiliEffectItem_FantasticNum final : public JiliEffectItem {
public:
    OptionalRef<Image> NumImage1;
    OptionalRef<Image> NumImage2;
    OptionalRef<Image> NumImage3;

    NV_COMPONENT(JiliEffectItem_FantasticNum, JiliEffectItem, NumImage1, NumImage2, NumImage3)
};

}  // namespace nuvora
