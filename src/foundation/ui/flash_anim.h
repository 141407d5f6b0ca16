/// A line of shine that sweeps across something again and again.
#pragma once

#include "engine/tween/tween.h"

namespace nuvora {

class FlashAnim final : public Component {
public:
    /// These also show and hide its node.
    void Play();
    void Stop();

private:
    void OnWake() override;

    OptionalRef<Node> m_RTFLine;
    float MoveTime = 2;
    float EndX = 0;
    Tween mSequence;

    NV_COMPONENT(FlashAnim, Component, m_RTFLine, MoveTime, EndX)
};

}  // namespace nuvora
