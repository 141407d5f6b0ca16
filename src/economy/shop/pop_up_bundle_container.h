/// The slot in which a popup offers a bundle.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "foundation/config/shop_config.h"

namespace nuvora {

class PopUpBundleContainer final : public Component {
public:
    /// On a lower window the banner would cover a popup's bundle.
    static bool LeavesRoomForBanner();

    /// Replaces what it showed; without a model it hides. Wrap `callback`, which hears the outcome, in `WhileAlive`.
    void Init(const std::optional<PopUpBundleProductModel>& productModel, std::function<void(bool)> callback,
              const std::string& scene);

    NV_COMPONENT(PopUpBundleContainer, Component)
};

}  // namespace nuvora
