/// Knows which version of each content bundle is in use, and answers asset loads from that version. At launch it
/// compares them with the server's list, fetches and checks what has changed, and switches each bundle over at the
/// moment that its timing names. Whatever goes wrong, the launch settles with the content that was there.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "foundation/core/component_singleton.h"
#include "foundation/resources/asset_bundle_build_info.h"
#include "foundation/resources/asset_key.h"

namespace nuvora {

/// In `Package` mode only the built-in bundles are used and nothing is fetched.
enum class ResourceMode : uint8_t { Package, Updatable };
NV_ENUM(ResourceMode, Package, Updatable)

class ResourceManager final : public ComponentSingleton<ResourceManager> {
public:
    static constexpr const char* RemoteVersionListFileName = "AssetBundleBuildInfo.json";
    static constexpr const char* TempRemoteVersionListFileName = "AssetBundleBuildInfo_temp.json";

    /// Reads the built-in list and the stored records. `isNew`, on a first launch or after an update, drops the latter.
    void Init(bool isNew);
    /// Takes the base address of the downloadable bundles; empty for none.
    void FetchRemoteVersionInfo(const std::string& remoteVersionListDownLoadPath);
    /// True once every launch-time bundle is in use or given up.
    bool CompleteLaunchResources() const { return _completeLaunchResources; }
    /// Whether this launch has switched a bundle, so that what was read before it settled is out of date.
    bool UpdatedAtLaunch() const { return _updatedAtLaunch; }
    void ProcessVerifyFailure() { CheckLaunchDownloadAllComplete(); }

    void DownloadInGameBundles() { DownloadPending(AssetBundleDownloadTiming::InGame); }
    /// Switches to the in-game bundles, all together, if they have all arrived.
    bool CheckInGameDownloadAllComplete();

    void DownloadBundleOnDemand(const std::string& bundleName);
    /// Switches to that bundle if it has arrived.
    bool CheckOnDemandDownloadBundleComplete(const std::string& bundleName);

    /// Takes a full asset path. Logs and gives null when there is no such asset.
    template <class T>
    Asset<T> LoadAssetSync(std::string assetName) {
        return std::static_pointer_cast<const T>(LoadAssetSync(AssetKey::Of<T>(std::move(assetName))));
    }
    /// The same, for an asset that the caller turns into something else at once: no one keeps it afterwards, and the
    /// next call reads it again.
    template <class T>
    Asset<T> ReadAssetSync(std::string assetName) {
        return std::static_pointer_cast<const T>(ReadAssetSync(AssetKey::Of<T>(std::move(assetName))));
    }
    bool HasAsset(const std::string& assetName) const;
    /// Throws `std::invalid_argument` for a path without folders.
    static std::string GetBundleName(std::string_view assetName);

    static void UnloadAsset(const std::shared_ptr<Bundle>& bundle);
    void UnloadAssetBundle(const std::string& bundleName);

private:
    using Record = AssetBundleBuildRecord;
    using Records = OrderedMap<std::string, Record>;
    using Timing = AssetBundleDownloadTiming;

    /// A bundle whose remote version differs from the one in use.
    struct Change {
        Record record;
        bool inPlace = false;
        bool downloading = false;
    };

    /// A bundle as the bundle manager knows it.
    struct Source {
        std::string name;
        bool isLocal = true;
    };

    void ClaimInstance() override;

    Asset<void> LoadAssetSync(const AssetKey& key);
    Asset<void> ReadAssetSync(const AssetKey& key);
    std::optional<Source> SourceOf(const std::string& bundleName) const;

    bool CheckCurBundleInfo() const;
    void ProcessLocalVersionInfo();
    void SaveCurBundleInfo() const;

    void OnVersionListDownloaded();
    void OnVersionListFailed(const std::string& result);
    void ProcessRemoteVersionList(const std::filesystem::path& path);
    bool NeedsDownload(const Record& remote) const;
    void CheckNeedDownloadBundles(const std::vector<Record>& changed);
    Change Examine(Record record) const;

    void DownloadPending(Timing timing);
    void DoDownloadBundle(Change& change);
    void OnBundleDownloaded(const Record& record, int64_t startTime);
    void FinishDownload(const Record& record, bool inPlace);
    void DownloadFile(const std::filesystem::path& downloadPath, const std::string& downloadUrl, Action onSuccess,
                      std::function<void(const std::string&)> onFail);

    void CheckLaunchDownloadAllComplete();
    /// False, with nothing done, while one of the changes of that timing is not in place.
    bool ApplyAll(Timing timing);
    void Apply(const std::vector<Change>& changes, Timing timing);

    ResourceMode resourceMode = ResourceMode::Package;
    /// Until `Init`, every bundle is read from the built-in set.
    bool isFastMode = true;
    bool _completeLaunchResources = false;
    bool _updatedAtLaunch = false;
    std::filesystem::path _remoteRWBundlePath;
    std::string _remoteBundleDownLoadUrl;
    Records _localBundleRecords;
    Records _curBundleRecords;
    std::map<Timing, std::vector<Change>> _changes;

    NV_COMPONENT(ResourceManager, Component, resourceMode)
};

}  // namespace nuvora
