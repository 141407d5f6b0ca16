/// The version list of the content bundles. The app ships one, and the content server keeps one for each app version.
#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "base/reflect.h"

namespace nuvora {

/// When a changed bundle is fetched and switched to: before the home screen, at the next level start, or on request.
enum class AssetBundleDownloadTiming { OnLaunch, InGame, OnDemand };
NV_ENUM(AssetBundleDownloadTiming, OnLaunch, InGame, OnDemand)

/// A `Local` bundle is read from the app; the other two kinds from their downloaded files.
enum class AssetBundleBuildType { Local, Updateable, Remote };
NV_ENUM(AssetBundleBuildType, Local, Updateable, Remote)

struct AssetBundleBuildRecord {
    std::string AssetBundleName;
    /// The MD5 of the file.
    std::string Hash;
    int64_t FileLength = 0;
    AssetBundleDownloadTiming downloadTiming = AssetBundleDownloadTiming::OnLaunch;
    AssetBundleBuildType type = AssetBundleBuildType::Local;
    NV_RECORD(AssetBundleBuildRecord, AssetBundleName, Hash, FileLength, downloadTiming, type)
    /// No bundle is larger than a terabyte.
    NV_RANGES({"FileLength", 0, 1e12})

    /// On the server and in the download folder. The name fixes the content.
    std::string FileName() const { return AssetBundleName + "_" + Hash; }
};

struct AssetBundleBuildInfo {
    int Version = 0;
    std::vector<AssetBundleBuildRecord> Records;
    NV_RECORD(AssetBundleBuildInfo, Version, Records)
    NV_RANGES({"Version", 0, INT_MAX})
};

/// How the publishing tool treats one bundle.
struct AssetBundleBuildSet {
    std::string Name;
    AssetBundleBuildType Type = AssetBundleBuildType::Updateable;
    AssetBundleDownloadTiming DownloadTiming = AssetBundleDownloadTiming::OnLaunch;
    NV_RECORD(AssetBundleBuildSet, Name, Type, DownloadTiming)
};

}  // namespace nuvora
