/// The current language, with its texts and worded pictures. A text is looked up by its English source, and shown as
/// it is when the table lacks it.
#pragma once

#include <fmt/core.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/singleton.h"
#include "foundation/localisation/localization_content_provider.h"

namespace nuvora {

class LocalizationController final : public Singleton<LocalizationController> {
public:
    /// Chooses the language: the player's, else the device's if we have it, else English.
    void Init(std::unique_ptr<ILocalizationContentProvider> localizationContentProvider);

    std::string GetLocalText(std::string_view text) const;
    /// The sprite "<name>_<language>" of the language's atlas, or null.
    Asset<Sprite> GetLocalImg(std::string_view name);

    SystemLanguage CurrentAppLanguage() const { return _currentAppLanguage; }
    /// The names of the supported languages.
    const std::vector<std::string>& LanguageList() const { return _localizationLanguageList; }
    std::string GetLanguageDisplayName(std::string_view language) const;
    /// The player picks a language. Does nothing for the current one or one that we lack.
    void RefreshLocalization(SystemLanguage language);

    /// `Unknown` until the player has picked one.
    static SystemLanguage UserCustomLanguage();
    static void SetUserCustomLanguage(SystemLanguage language);

    /// Starts over if the provider's content has changed.
    void ProcessBundleConfig();

private:
    using Singleton::Init;

    void DoInitialize();
    bool IsSupported(SystemLanguage language) const;
    void FirstSetLanguage();
    void ReadLocalization();
    void AddListToDic(const std::vector<Asset<LocalizationModel>>& list);
    void TryGetLocalSpriteAtlas();
    void ResetLanguage() { _localizationContentProvider->ResetFontFile(_currentAppLanguage); }

    std::unique_ptr<ILocalizationContentProvider> _localizationContentProvider;
    std::map<std::string, std::string, std::less<>> _localization;
    std::vector<std::string> _localizationLanguageList;
    Asset<SpriteAtlas> _localizationAtlas;
    SystemLanguage _currentAppLanguage{};
    std::map<std::string, Asset<Sprite>> _localImgCache;
};

/// Puts the arguments in place of "{0}", "{1}" and so on. A placeholder without an argument stays as it is.
std::string FormatText(std::string_view pattern, const std::vector<std::string>& args);

/// The translation, with its placeholders filled: `Localize("Level {0}", 7)`.
template <class... Args>
std::string Localize(std::string_view text, const Args&... args) {
    return FormatText(LocalizationController::Instance().GetLocalText(text), {fmt::format("{}", args)...});
}

}  // namespace nuvora
