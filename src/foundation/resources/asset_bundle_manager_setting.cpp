/*
 * Reads the setting from its resource and derives from its fields the extension and the folders
 * that bundle paths are put together from.
 */
#include "foundation/resources/asset_bundle_manager_setting.h"

#include "base/strings.h"
#include "engine/assets/assets.h"
#include "platform/data_folder.h"
#include "platform/log.h"

namespace nuvora {

std::optional<AssetBundleManagerSetting> AssetBundleManagerSetting::Load() {
    const auto asset = Assets::Resource("AssetBundleManagerSetting.json");
    auto setting = asset ? TryParseJson<AssetBundleManagerSetting>(asset->text) : std::nullopt;
    if (!setting) Log::Error("Null AssetBundleManagerSetting!");
    return setting;
}

// The remote path and the extension may be blank.
bool AssetBundleManagerSetting::IsValid() const { return !IsBlank(AssetPath) && !IsBlank(LocalBuildBundlePath); }

std::optional<std::string> AssetBundleManagerSetting::TryGetBundleExtension() const {
    const std::string_view text = Trim(BundleExtension);
    // Dots go from both ends and one is put in front: "..Bundle." gives ".bundle", and "..." gives
    // nothing. Dots inside stay, as in ".tar.gz".
    const size_t first = text.find_first_not_of('.');
    if (first == text.npos) return std::nullopt;
    return "." + ToLower(text.substr(first, text.find_last_not_of('.') + 1 - first));
}

std::filesystem::path AssetBundleManagerSetting::GetLoadBundleLocalFullPath() const {
    return Assets::Folder() / LoadBundlePath;
}

std::filesystem::path AssetBundleManagerSetting::GetLoadBundleRemoteFullPath() const {
    return DataFolder::Path() / LoadBundlePath;
}

}  // namespace nuvora
