/// Reads the translations and worded pictures from the content bundles. Without them the game shows its source texts.
#pragma once

#include "foundation/localisation/localization_content_provider.h"

namespace nuvora {

class BundleLocalizationContentProvider final : public ILocalizationContentProvider {
public:
    static constexpr std::string_view LocalizationConfigName = "LocalizationConfig";
    static constexpr std::string_view LocalizationSpriteAtlasDir = "Localization";

    // Does nothing here because the translations come in through LoadBundles alone.
    void ProcessBundleConfig() override {}
    void LoadBundles() override;
    // After this the model and name queries return empty lists until LoadBundles runs again.
    void UnloadBundles() override { _localizationConfig = nullptr; }
    std::vector<Asset<LocalizationModel>> GetLocalizationModels(std::string_view language) const override;
    Asset<SpriteAtlas> GetLocalizationSpriteAtlas(std::string_view language) const override;
    Asset<Sprite> GetLocalizationSprite(std::string_view name) const override;
    std::vector<std::string> GetLocalizationNamesList() const override;
    // Constantly false, so the controller's ProcessBundleConfig stops after its first step and
    // never reloads this provider.
    bool NeedReload() const override { return false; }
    void ResetFontFile(SystemLanguage language) override;

private:
    // Null before LoadBundles and after UnloadBundles, which is why the queries that read it test
    // it first.
    Asset<LocalizationConfig> _localizationConfig;
};

}  // namespace nuvora
