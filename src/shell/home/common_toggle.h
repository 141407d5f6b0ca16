/// Shows one of two nodes, according to a toggle.
#pragma once

#include "engine/scene/node.h"

namespace nuvora {

class Toggle;

class CommonToggle final : public Component {
public:
    void Apply(bool isOn);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// The one on its own node if left out.
    OptionalRef<Toggle> _toggle;
    Ref<Node> _onObject;
    Ref<Node> _offObject;

    NV_COMPONENT(CommonToggle, Component, _toggle, _onObject, _offObject)
};

}  // namespace nuvora
