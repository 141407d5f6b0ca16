/*
 * Answers language queries from one config asset, which LoadBundles must fetch first; without it,
 * the model and name queries return empty lists. Atlases and sprites do not depend on that asset
 * and go straight to the resource loader.
 */
#include "foundation/localisation/bundle_localization_content_provider.h"

#include <fmt/core.h>

#include "foundation/core/event_util.h"
#include "foundation/resources/resource_load_helper.h"

namespace nuvora {

void BundleLocalizationContentProvider::LoadBundles() {
    _localizationConfig = ResourceLoadHelper::LoadConfig<LocalizationConfig>(LocalizationConfigName);
}

std::vector<Asset<LocalizationModel>> BundleLocalizationContentProvider::GetLocalizationModels(
    std::string_view language) const {
    std::vector<Asset<LocalizationModel>> models;
    if (!_localizationConfig) return models;
    for (const LocalizationModel& model : _localizationConfig->localizationModels) {
        // The match is exact, and every model with that name is returned, in config order.
        if (model.language == language) models.emplace_back(_localizationConfig, &model);
    }
    return models;
}

Asset<SpriteAtlas> BundleLocalizationContentProvider::GetLocalizationSpriteAtlas(std::string_view language) const {
    // A language need not have worded pictures, so a missing atlas is no error.
    const std::string atlasName = fmt::format("{}/{}", LocalizationSpriteAtlasDir, language);
    // For "English" the name is "Localization/English".
    return ResourceLoadHelper::HasSpriteAtlas(atlasName) ? ResourceLoadHelper::LoadSpriteAtlas(atlasName) : nullptr;
}

Asset<Sprite> BundleLocalizationContentProvider::GetLocalizationSprite(std::string_view name) const {
    return ResourceLoadHelper::LoadSprite(name);
}

std::vector<std::string> BundleLocalizationContentProvider::GetLocalizationNamesList() const {
    std::vector<std::string> names;
    if (!_localizationConfig) return names;
    for (const LocalizationModel& model : _localizationConfig->localizationModels) names.push_back(model.language);
    // Names keep the config's order, and a language listed twice appears twice.
    return names;
}

// Only raises the event; refreshing the screen is left to its listeners.
void BundleLocalizationContentProvider::ResetFontFile(SystemLanguage language) {
    EventUtil::Trigger(Events::OnLanguageChanged, language);
}

}  // namespace nuvora
