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
    /// The sources that the bundles are built from.
    std::string AssetPath;
    /// Its last name is that of the bundle that holds the manifest.
    std::string LocalBuildBundlePath;
    /// The same for the bundles that are downloaded.
    std::string RemoteBuildBundlePath;
    /// Below the content folder and below the data folder.
    std::string LoadBundlePath;
    /// The bundles that can be published.
    std::vector<AssetBundleBuildSet> BuildSets;
    NV_RECORD(AssetBundleManagerSetting, BundleExtension, AssetPath, LocalBuildBundlePath, RemoteBuildBundlePath,
              LoadBundlePath, BuildSets)

    /// Logs and gives nothing when the resource is missing or unreadable.
    static std::optional<AssetBundleManagerSetting> Load();

    bool IsValid() const;
    /// As ".bundle".
    std::optional<std::string> TryGetBundleExtension() const;
    std::string GetManifestBundleName() const { return std::filesystem::path(LocalBuildBundlePath).stem(); }
    std::string GetRemoteManifestBundleName() const { return std::filesystem::path(RemoteBuildBundlePath).stem(); }
    std::filesystem::path GetLoadBundleLocalFullPath() const;
    std::filesystem::path GetLoadBundleRemoteFullPath() const;
};

}  // namespace nuvora
