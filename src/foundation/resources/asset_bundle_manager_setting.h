/// Where bundle files are and what they are called; a built-in resource.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/reflect.h"
#include "foundation/resources/asset_bundle_build_info.h"

namespace nuvora {

struct AssetBundleManagerSetting {
    /// With or without dots; blank for none.
    std::string BundleExtension;
    /// Its last name is that of the bundle that holds the manifest.
    std::string LocalBuildBundlePath;
    /// Below the content folder and below the data folder.
    std::string LoadBundlePath;
    /// The bundles that can be published.
    std::vector<AssetBundleBuildSet> BuildSets;
    NV_RECORD(AssetBundleManagerSetting, BundleExtension, LocalBuildBundlePath, LoadBundlePath, BuildSets)

    /// Logs and gives nothing when the resource is missing or unreadable.
    static std::optional<AssetBundleManagerSetting> Load();

    /// As ".bundle".
    std::optional<std::string> TryGetBundleExtension() const;
    std::string GetManifestBundleName() const { return std::filesystem::path(LocalBuildBundlePath).stem(); }
    std::filesystem::path GetLoadBundleLocalFullPath() const;
    std::filesystem::path GetLoadBundleRemoteFullPath() const;
};

}  // namespace nuvora
