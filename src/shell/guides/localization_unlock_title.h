/// A heading that is animated in English and a still picture in the other languages.
#pragma once

#include "engine/scene/node.h"
#include "foundation/localisation/localization_image.h"

namespace nuvora {

class LocalizationUnlockTitle final : public LocalizationImage {
public:
    void Translation() override;

private:
    void BindImage() override;

    Ref<Node> _aniTitle;
    Ref<Node> _localizedTitle;

    NV_COMPONENT(LocalizationUnlockTitle, LocalizationImage, _aniTitle, _localizedTitle)
};

}  // namespace nuvora
