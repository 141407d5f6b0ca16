/// A label whose text code composes: on its first frame, and again at every change of language.
#pragma once

#include <functional>
#include <string>

#include "foundation/localisation/localization_text.h"

namespace nuvora {

class LocalizationCustomText final : public LocalizationText {
public:
    /// The function may hold whatever lives as long as the label does, such as its view.
    void Init(std::function<std::string()> action);
    void Translation() override;

private:
    std::function<std::string()> _translateAction;

    NV_COMPONENT(LocalizationCustomText, LocalizationText)
};

}  // namespace nuvora
