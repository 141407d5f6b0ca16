/// Counts the jams of higher layers that overlap the trigger on its node.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {

class Collider;

class OverChecker final : public Component {
public:
    void Init(int layerId);
    bool CanClick() const { return _triggerCount == 0; }

private:
    void OnWake() override;
    bool IsJamAbove(const Collider& other) const;

    int _layerId = 0;
    int _triggerCount = 0;

    NV_COMPONENT(OverChecker, Component)
};

}  // namespace nuvora
