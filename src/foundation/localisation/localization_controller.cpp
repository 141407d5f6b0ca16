/*
 * Keeps the current language's translations in a map and its pictures in an atlas with a cache,
 * both filled from the provider. Startup and reload load the provider, list its languages, choose
 * one, read its tables and then announce it. A language picked by the player is saved first and
 * goes through the last two steps only.
 */
#include "foundation/localisation/localization_controller.h"

#include "base/strings.h"
#include "engine/render/sprite_atlas.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace nuvora {
namespace {

constexpr std::string_view kLanguageKey = "Language";
// Stands for no stored choice, so no language may have this number.
constexpr int kNoneChosen = 99;

}  // namespace

void LocalizationController::Init(std::unique_ptr<ILocalizationContentProvider> localizationContentProvider) {
    _localizationContentProvider = std::move(localizationContentProvider);
    DoInitialize();
}

void LocalizationController::DoInitialize() {
    _localizationContentProvider->LoadBundles();
    _localizationLanguageList = _localizationContentProvider->GetLocalizationNamesList();
    // Needs the language list from the line above to judge the device's language, and must precede
    // the reading of tables for the language it sets.
    FirstSetLanguage();
    ReadLocalization();
    ResetLanguage();
}

void LocalizationController::ProcessBundleConfig() {
    _localizationContentProvider->ProcessBundleConfig();
    if (!_localizationContentProvider->NeedReload()) return;
    _localizationContentProvider->UnloadBundles();
    DoInitialize();
}

bool LocalizationController::IsSupported(SystemLanguage language) const {
    return std::ranges::find(_localizationLanguageList, EnumName(language)) != _localizationLanguageList.end();
}

void LocalizationController::FirstSetLanguage() {
    _currentAppLanguage = UserCustomLanguage();
    if (_currentAppLanguage != SystemLanguage::Unknown) return;
    const SystemLanguage device = ParseEnum<SystemLanguage>(Device::Language()).value_or(SystemLanguage::Unknown);
    // This fallback is not saved, so the device's language is consulted again at each
    // initialization until the player picks one.
    _currentAppLanguage = device != SystemLanguage::Unknown && IsSupported(device) ? device : SystemLanguage::English;
}

void LocalizationController::RefreshLocalization(SystemLanguage language) {
    if (language == _currentAppLanguage || !IsSupported(language)) return;
    _currentAppLanguage = language;
    SetUserCustomLanguage(language);
    ReadLocalization();
    ResetLanguage();
}

void LocalizationController::ReadLocalization() {
    _localization.clear();
    AddListToDic(_localizationContentProvider->GetLocalizationModels(EnumName(_currentAppLanguage)));
    TryGetLocalSpriteAtlas();
}

void LocalizationController::AddListToDic(const std::vector<Asset<LocalizationModel>>& list) {
    if (list.empty()) return;
    // Only the first model counts. Pairs with an empty side are skipped, so a missing translation
    // shows its source text and not a blank; of duplicate origins the first wins.
    for (const auto& [origin, value] : list.front()->translationPairs) {
        if (!origin.empty() && !value.empty()) _localization.emplace(origin, value);
    }
}

void LocalizationController::TryGetLocalSpriteAtlas() {
    _localizationAtlas = _localizationContentProvider->GetLocalizationSpriteAtlas(EnumName(_currentAppLanguage));
    // The cached sprites came from the atlas just replaced.
    _localImgCache.clear();
}

std::string LocalizationController::GetLocalText(std::string_view text) const {
    const auto found = _localization.find(text);
    return found != _localization.end() ? found->second : std::string(text);
}

Asset<Sprite> LocalizationController::GetLocalImg(std::string_view name) {
    if (name.empty() || !_localizationContentProvider) return nullptr;
    // Must run before the cache entry is referenced below, since it empties the cache.
    if (!_localizationAtlas) TryGetLocalSpriteAtlas();
    const std::string key = fmt::format("{}_{}", name, EnumName(_currentAppLanguage));
    Asset<Sprite>& sprite = _localImgCache[key];
    // For "logo" in English the key is "logo_English". A sprite not found stays null in the cache
    // and is looked up again next time.
    if (!sprite && _localizationAtlas) sprite = _localizationAtlas->GetSprite(key);
    return sprite;
}

std::string LocalizationController::GetLanguageDisplayName(std::string_view language) const {
    if (!_localizationContentProvider) return "";
    const auto models = _localizationContentProvider->GetLocalizationModels(language);
    return models.empty() ? "" : models.front()->languageDisplayName;
}

SystemLanguage LocalizationController::UserCustomLanguage() {
    const int stored = Preferences::GetInt(kLanguageKey, kNoneChosen);
    return stored == kNoneChosen ? SystemLanguage::Unknown : static_cast<SystemLanguage>(stored);
}

void LocalizationController::SetUserCustomLanguage(SystemLanguage language) {
    // Stored as the enum's number, so renumbering SystemLanguage would change the meaning of saved
    // choices.
    Preferences::SetInt(kLanguageKey, static_cast<int>(language));
    Preferences::Save();
}

std::string FormatText(std::string_view pattern, const std::vector<std::string>& args) {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const size_t close = pattern[at] == '{' ? pattern.find('}', at) : pattern.npos;
        // A brace without a partner, or with no number inside, gives -1 and is copied as an
        // ordinary character.
        const int index = close != pattern.npos ? ParseInt(pattern.substr(at + 1, close - at - 1)).value_or(-1) : -1;
        if (index >= 0 && index < std::ssize(args)) {
            text += args[index];
            // With "Level {0}" and "7", the brace at 6 closes at 8; the loop's increment then
            // resumes at 9. Inserted text is not scanned, so braces in an argument stay as they
            // are.
            at = close;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

}  // namespace nuvora
