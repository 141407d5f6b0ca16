/*
 * Compares newly packed bundles with the built-in ones by hash and writes those that differ, then
 * a version list. The build sets inside the packed content decide which bundles are considered.
 * The list names them all, whereas the returned records cover only the files written in this run.
 */
#include "publish/publish_bundles.h"

#include <stdexcept>

#include "base/json.h"
#include "engine/assets/bundle.h"
#include "foundation/resources/asset_bundle_manager_setting.h"
#include "foundation/resources/asset_bundle_util.h"
#include "foundation/resources/resource_manager.h"
#include "packer/pack.h"
#include "platform/crypto.h"
#include "platform/files.h"

namespace nuvora {
namespace {

namespace fs = std::filesystem;

std::vector<AssetBundleBuildSet> BuildSetsOf(const fs::path& packed) {
    const auto resources = Bundle::Open(packed / "resources");
    if (!resources) throw std::runtime_error(packed.string() + " holds no packed content");
    resources->Close();
    return ParseJson<AssetBundleManagerSetting>(resources->Read("resources/AssetBundleManagerSetting.json")).BuildSets;
}

}  // namespace

std::vector<AssetBundleBuildRecord> PublishBundles(const fs::path& packed, const fs::path& shipped,
                                                   const fs::path& versionFolder) {
    const fs::path listFile = versionFolder / ResourceManager::RemoteVersionListFileName;
    const auto previous = TryParseJson<AssetBundleBuildInfo>(Files::Read(listFile).value_or(""));
    // Counts on from the list already in the folder, so 7 becomes 8 even if no bundle changed.
    // Without a list that parses, it begins at 1.
    AssetBundleBuildInfo list{.Version = previous ? previous->Version + 1 : 1};
    std::vector<AssetBundleBuildRecord> changed;
    for (const AssetBundleBuildSet& set : BuildSetsOf(packed)) {
        // Read once, so that the hash, the length and the published file all describe the same
        // bytes.
        const std::string bytes = ReadSource(packed / set.Name);
        const AssetBundleBuildRecord record{set.Name, Crypto::Md5Hex(bytes), std::ssize(bytes), set.DownloadTiming,
                                            set.Type};
        // An unchanged bundle is listed too: that takes a player who has an earlier update back to the built-in copy.
        list.Records.push_back(record);
        // A Local bundle is listed but never written out, even if its content differs from the
        // built-in copy.
        if (set.Type == AssetBundleBuildType::Local || AssetBundleUtil::GetFileHash(shipped / set.Name) == record.Hash)
            continue;
        // The hash is part of the name, so changed content gets a new file, and files of earlier
        // lists are not removed here.
        Files::Write(versionFolder / record.FileName(), bytes);
        changed.push_back(record);
    }
    Files::Write(listFile, ToJsonText(list, 2));  // last, so that it never names a file that is not there yet
    return changed;
}

}  // namespace nuvora
