/// A translated label that ends with the picture of a bomb.
#pragma once

#include "foundation/localisation/localization_text.h"

namespace nuvora {

class LocalizedBombGuide final : public LocalizationText {
public:
    void Translation() override;

    NV_COMPONENT(LocalizedBombGuide, LocalizationText)
};

}  // namespace nuvora
