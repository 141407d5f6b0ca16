/// Shows one of the praise banners.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {

enum class JiliEffectType { None, Clear, Nice, Great, Awesome, Excellent, Fantastic, FantasticNum };

// TODO: only what the driver needs.
class JiliEffectHelper final : public Component {
public:
    void PlayJiliEffect(JiliEffectType, int /*num*/) {}
};

}  // namespace nuvora
