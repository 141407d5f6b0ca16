/// Lays changed content out as the content server keeps it: one folder for each app version, with the version list
/// and the bundle files under their hash names.
#pragma once

#include <filesystem>
#include <vector>

#include "foundation/resources/asset_bundle_build_info.h"

namespace nuvora {

/// `packed` and `shipped` are folders that the packer wrote: the new content, and what is built into the app.
/// Returns the records of the bundles that differ. Throws `std::runtime_error`.
std::vector<AssetBundleBuildRecord> PublishBundles(const std::filesystem::path& packed,
                                                   const std::filesystem::path& shipped,
                                                   const std::filesystem::path& versionFolder);

}  // namespace nuvora
