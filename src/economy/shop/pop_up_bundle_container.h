/// The slot in which a popup offers a bundle.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace nuvora {

struct PopUpBundleProductModel;

// TODO: only what the revive popups need.
class PopUpBundleContainer final : public Component {
public:
    void Init(const PopUpBundleProductModel&, std::function<void(bool)> /*callback*/, const std::string& /*scene*/) {}

    NV_COMPONENT(PopUpBundleContainer, Component)
};

}  // namespace nuvora
