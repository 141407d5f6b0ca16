/// The translations of every language. The content build makes this asset from the tables in content/texts.
#pragma once

#include <string>
#include <vector>

#include "base/reflect.h"

namespace nuvora {

struct TranslationPair {
    /// The English text, by which it is looked up.
    std::string origin;
    std::string value;
    NV_RECORD(TranslationPair, origin, value)
};

struct LocalizationModel {
    /// The name of a `SystemLanguage`.
    std::string language;
    std::string languageDisplayName;
    std::vector<TranslationPair> translationPairs;
    NV_RECORD(LocalizationModel, language, languageDisplayName, translationPairs)
};

struct LocalizationConfig {
    std::vector<LocalizationModel> localizationModels;
    NV_RECORD(LocalizationConfig, localizationModels)
};

}  // namespace nuvora
