/// Where the `LocalizationController` gets its tables and worded pictures.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "foundation/localisation/localization_config.h"
#include "foundation/localisation/system_language.h"

namespace nuvora {

struct Sprite;
class SpriteAtlas;

// The controller calls LoadBundles before it asks for names, models or an atlas, and ResetFontFile
// last, when the new tables are in place.
class ILocalizationContentProvider {
public:
    virtual ~ILocalizationContentProvider() = default;

    virtual void ProcessBundleConfig() = 0;
    virtual void LoadBundles() = 0;
    virtual void UnloadBundles() = 0;
    // An empty result is allowed and leaves the source texts showing.
    virtual std::vector<Asset<LocalizationModel>> GetLocalizationModels(std::string_view language) const = 0;
    virtual Asset<SpriteAtlas> GetLocalizationSpriteAtlas(std::string_view language) const = 0;
    virtual Asset<Sprite> GetLocalizationSprite(std::string_view name) const = 0;
    virtual std::vector<std::string> GetLocalizationNamesList() const = 0;
    // Asked right after ProcessBundleConfig; true makes the controller unload, load and choose the
    // language again.
    virtual bool NeedReload() const = 0;
    /// Makes what is on screen follow the language.
    virtual void ResetFontFile(SystemLanguage language) = 0;
};

}  // namespace nuvora
