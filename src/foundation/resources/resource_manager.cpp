/*
 * Keeps two tables of bundle records, the built-in ones and the current ones, and resolves each
 * load through the current table in SourceOf. Init must run first: until then fast mode holds and
 * nothing is fetched. FetchRemoteVersionInfo gets the server's list, files each differing bundle
 * as a change under its timing and starts the launch downloads; the other timings wait for their
 * own calls. A downloaded file must pass a hash check, a read-through and a rename before its
 * change counts as in place. Apply then closes the old bundle, swaps the record and opens the new
 * one.
 */
#include "foundation/resources/resource_manager.h"

#include "base/strings.h"
#include "board/data/game_data_controller.h"
#include "engine/scene/register.h"
#include "foundation/core/save_data_helper.h"
#include "foundation/core/time_utils.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/asset_bundle_util.h"
#include "platform/app_info.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/network.h"
#include "services/analytics/behavior_tracker_util.h"

namespace nuvora {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSaveKey = "AssetBundleBuildInfo";
constexpr size_t kHashLength = 32;
/// The launch waits no longer for the content server. What arrives later is found in place by the next launch.
constexpr double kLaunchWaitSeconds = 10;

BehaviorTrackerUtil& Tracker() { return BehaviorTrackerUtil::Instance(); }

std::string TimingName(AssetBundleDownloadTiming timing) { return std::string(EnumName(timing)); }

// Adds a slash only where `left` lacks one: "a" and "a/" joined with "b" both give "a/b".
std::string JoinUrl(const std::string& left, const std::string& right) {
    return left.ends_with('/') ? left + right : left + "/" + right;
}

// An unfinished or unchecked file stays under this name, so it never stands where IsInPlace looks
// for the real one.
std::string TempName(const AssetBundleBuildRecord& record) { return record.FileName() + "_temp"; }

/// Both texts become part of paths that are written, moved and deleted.
bool IsSafe(const AssetBundleBuildRecord& record) {
    // The length is tested as well as the digits, because the search for a foreign character alone
    // would pass an empty or a shortened hash.
    return Files::IsPlainName(record.AssetBundleName) && record.Hash.size() == kHashLength &&
           record.Hash.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

// Being there is not enough: the file is hashed again on every call, so one that was cut short or
// altered counts as absent and is fetched anew. This reads from disk, so callers put cheaper tests
// first.
bool IsInPlace(const fs::path& folder, const AssetBundleBuildRecord& record) {
    const fs::path file = folder / record.FileName();
    return Files::Exists(file) && AssetBundleUtil::GetFileHash(file) == record.Hash;
}

/// The right hash shows only that the file is the one that was published. A bundle that replaces a sound one must also
/// be readable to the last entry, be the bundle that the list says, and hold no level list that can't be played from.
bool IsSound(const fs::path& file, const AssetBundleBuildRecord& record) {
    const auto bundle = Bundle::Open(file);
    if (!bundle) return false;
    bundle->Close();
    try {
        for (const std::string& entry : bundle->Entries()) {
            // GetBundleName takes the first folder of an entry as its bundle, so an entry outside
            // that folder could not be found in this bundle. The added slash matters: bundle
            // "game" accepts "game/a" but refuses "game2/a".
            if (!entry.starts_with(record.AssetBundleName + "/")) throw std::runtime_error(entry + " is out of place");
            const std::string bytes = bundle->Read(entry);
            if (const auto fault = GameDataController::FaultOfLevelList(entry, bytes))
                throw std::runtime_error(fmt::format("{}: {}", entry, *fault));
        }
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("[Resources] {} is not used: {}", record.FileName(), error.what());
        return false;
    }
}

/// Replaces `to`. Either way nothing is left at `from`.
bool MoveIntoPlace(const fs::path& from, const fs::path& to) {
    std::error_code error;
    // The form with an error code reports failure without throwing, so the clean-up below is
    // reached. An existing file at `to` is replaced; if the rename fails, only the new file is
    // given up.
    fs::rename(from, to, error);
    if (!error) return true;
    Log::Error("Failed to move file from {} to {}: {}", from.string(), to.string(), error.message());
    Files::Delete(from);
    return false;
}

// An empty `failure` is sent as success, so a caller that reports a failure must pass some text.
void ReportEnd(const AssetBundleBuildRecord& record, int64_t startTime, const std::string& failure) {
    // Held at the ends of int: the clock may have been set years ahead or back while the file came.
    const int seconds = SumToInt(SaturatingSub(TimeUtils::GetCurrentUTSeconds(), startTime), 0);
    Tracker().TrackEndUpdateResourceEvent(record.FileName(), failure.empty(), failure,
                                          TimingName(record.downloadTiming), seconds);
}

}  // namespace

NV_REGISTER(ResourceManager)

void ResourceManager::ClaimInstance() {
    ComponentSingleton::ClaimInstance();
    Scene::Persist(GetNode());
    // Set before Init, whose check of the stored records hashes files in this folder.
    _remoteRWBundlePath = DataFolder::Path();
}

void ResourceManager::Init(bool isNew) {
    // From here on lookups go by the records. If the built-in list is missing, the return below
    // leaves the tables as they were, empty on a first run, and SourceOf then finds no bundle.
    isFastMode = false;
    const auto builtIn = Assets::Resource(RemoteVersionListFileName);
    if (!builtIn) return Log::Error("未找到本地资源文件！");
    const json::Origin origin{std::string(RemoteVersionListFileName)};
    const auto localVersionInfo = ParseJson<AssetBundleBuildInfo>(builtIn->text);
    for (const Record& record : localVersionInfo.Records) _localBundleRecords[record.AssetBundleName] = record;

    _curBundleRecords = SaveDataHelper::Load<Records>(kSaveKey);
    // The check comes last because it hashes every downloaded bundle in use, which is wasted work
    // if the stored records are dropped anyway. One bad record resets the whole table to the
    // built-in versions, not just its own entry.
    if (isNew || _curBundleRecords.empty() || !CheckCurBundleInfo()) ProcessLocalVersionInfo();
}

// Looks both ways: each built-in bundle must have a current record, so a newly shipped one isn't
// missed, and each current record must still have its file. Bundles known only from the server may
// be in the current table too.
bool ResourceManager::CheckCurBundleInfo() const {
    const auto isKnown = [this](const auto& builtIn) { return _curBundleRecords.contains(builtIn.first); };
    const auto isThere = [this](const auto& current) {
        const Record& record = current.second;
        // Neither case reads a downloaded file, since SourceOf then answers with the built-in
        // bundle, so there is nothing on disk to check.
        if (resourceMode == ResourceMode::Package || record.type == AssetBundleBuildType::Local) return true;
        // The order counts: IsInPlace builds a path from the record, so the name and hash are
        // checked first. The name must also equal its key, because lookups go by the key while
        // file names come from the record.
        return IsSafe(record) && record.AssetBundleName == current.first && IsInPlace(_remoteRWBundlePath, record);
    };
    if (std::ranges::all_of(_localBundleRecords, isKnown) && std::ranges::all_of(_curBundleRecords, isThere))
        return true;
    Log::Error("cur bundle info is invalid!");
    return false;
}

void ResourceManager::ProcessLocalVersionInfo() {
    _curBundleRecords = _localBundleRecords;
    SaveCurBundleInfo();
}

void ResourceManager::SaveCurBundleInfo() const { SaveDataHelper::Save(kSaveKey, _curBundleRecords); }

void ResourceManager::FetchRemoteVersionInfo(const std::string& remoteVersionListDownLoadPath) {
    if (!remoteVersionListDownLoadPath.empty())
        _remoteBundleDownLoadUrl = JoinUrl(remoteVersionListDownLoadPath, AppInfo::Version());
    const bool updatable = !isFastMode && resourceMode == ResourceMode::Updatable && !_remoteBundleDownLoadUrl.empty();
    // With nothing to fetch, the launch must still be settled here, as no download callback will
    // come to do it.
    if (!updatable || !Network::IsReachable()) return CheckLaunchDownloadAllComplete();
    MainThread::PostAfter(kLaunchWaitSeconds, WhileAlive(this, [this] {
                              // The exchange sets the flag and tells whether it was still open, so
                              // the warning appears only if the wait really ended the launch
                              // phase. Downloads under way go on, but
                              // CheckLaunchDownloadAllComplete no longer applies them in this run.
                              if (!std::exchange(_completeLaunchResources, true))
                                  Log::Warning("[Resources] The content server is slow; going on without its update");
                          }));
    // The list arrives under a temporary name, so a broken transfer leaves an earlier list
    // untouched.
    DownloadFile(
        _remoteRWBundlePath / TempRemoteVersionListFileName,
        JoinUrl(_remoteBundleDownLoadUrl, RemoteVersionListFileName), [this] { OnVersionListDownloaded(); },
        [this](const std::string& result) { OnVersionListFailed(result); });
}

void ResourceManager::OnVersionListDownloaded() {
    const fs::path path = _remoteRWBundlePath / RemoteVersionListFileName;
    if (MoveIntoPlace(_remoteRWBundlePath / TempRemoteVersionListFileName, path)) ProcessRemoteVersionList(path);
    // Needed whatever happened above. With no launch changes it settles the launch, with all of
    // them in place it switches them, and otherwise it leaves the matter to FinishDownload.
    CheckLaunchDownloadAllComplete();
}

void ResourceManager::OnVersionListFailed(const std::string& result) {
    Log::Info("[Resources] No version list from {}: {}", _remoteBundleDownLoadUrl, result);
    Tracker().TrackShouldUpdateResourceEvent("", "", false, "Get Version Info Failed:" + result + "!");
    CheckLaunchDownloadAllComplete();
}

void ResourceManager::ProcessRemoteVersionList(const fs::path& path) {
    const json::Origin origin("the downloaded bundle list");
    // A file that can't be read becomes empty text, which is not valid JSON, and so ends in the
    // same error as a damaged list.
    auto list = TryParseJson<AssetBundleBuildInfo>(Files::Read(path).value_or(""));
    if (!list) return Log::Error("[Resources] The remote version list can't be read");
    std::erase_if(list->Records, [&](const Record& record) { return !NeedsDownload(record); });
    if (list->Records.empty()) return Tracker().TrackShouldUpdateResourceEvent("", "", false, "no_need");
    CheckNeedDownloadBundles(list->Records);
}

bool ResourceManager::NeedsDownload(const Record& remote) const {
    if (remote.type == AssetBundleBuildType::Local) return false;
    if (!IsSafe(remote)) {
        Log::Error("[Resources] Skipped a remote bundle with a bad name or hash: {}", ToJsonText(remote));
        return false;
    }
    const Record* current = _curBundleRecords.Find(remote.AssetBundleName);
    // Only a difference counts, not which version is newer, so a server that goes back to an
    // earlier hash is followed too.
    return !current || current->Hash != remote.Hash;
}

void ResourceManager::CheckNeedDownloadBundles(const std::vector<Record>& changed) {
    std::vector<std::string> wanted;
    std::vector<std::string> present;
    for (const Record& record : changed) {
        // Two downloads of one file would overwrite each other.
        if (std::ranges::find(wanted, record.FileName()) != wanted.end()) continue;
        // The reference is used only within this pass, because the next emplace_back may move the
        // vector's elements.
        const Change& change = _changes[record.downloadTiming].emplace_back(Examine(record));
        wanted.push_back(record.FileName());
        if (change.inPlace) present.push_back(record.FileName());
    }
    // `wanted` includes what is already present: "A|B" with "B" present means that only A has to
    // come over the network.
    Tracker().TrackShouldUpdateResourceEvent(Join(wanted, "|"), Join(present, "|"), true, "");
    DownloadPending(Timing::OnLaunch);
}

ResourceManager::Change ResourceManager::Examine(Record record) const {
    const Record* builtIn = _localBundleRecords.Find(record.AssetBundleName);
    // Covers a return to the shipped version. With built-in hash A, current hash B and remote hash
    // A, NeedsDownload says yes, but the built-in file already is that version. Marking the record
    // Local makes SourceOf use it, and nothing is fetched.
    if (builtIn && builtIn->Hash == record.Hash) {
        record.type = AssetBundleBuildType::Local;
        return {.record = record, .inPlace = true};
    }
    // A file left by an earlier run, such as one that came after the launch had stopped waiting,
    // is recognised by its hash and not fetched again.
    return {.record = record, .inPlace = IsInPlace(_remoteRWBundlePath, record)};
}

// May be called repeatedly: changes in place or on their way are skipped, while an in-game bundle
// that failed stays listed and is tried again.
void ResourceManager::DownloadPending(Timing timing) {
    for (Change& change : _changes[timing]) DoDownloadBundle(change);
}

// Does nothing for a bundle without a pending on-demand change. After a failure, another call
// starts a new try.
void ResourceManager::DownloadBundleOnDemand(const std::string& bundleName) {
    for (Change& change : _changes[Timing::OnDemand]) {
        if (change.record.AssetBundleName == bundleName && !change.inPlace) return DoDownloadBundle(change);
    }
}

void ResourceManager::DoDownloadBundle(Change& change) {
    // Tests and sets the mark in one step, so a second request can't start another download into
    // the same temporary file. FinishDownload clears it.
    if (change.inPlace || std::exchange(change.downloading, true)) return;
    const Record& record = change.record;
    const int64_t startTime = TimeUtils::GetCurrentUTSeconds();
    Tracker().TrackStartUpdateResourceEvent(record.FileName(), TimingName(record.downloadTiming));
    // The callbacks hold copies of the record, not the change itself, whose place in the vector
    // may be gone or moved by the time the answer comes.
    DownloadFile(
        _remoteRWBundlePath / TempName(record), JoinUrl(_remoteBundleDownLoadUrl, record.FileName()),
        [this, record, startTime] { OnBundleDownloaded(record, startTime); },
        [this, record, startTime](const std::string& result) {
            ReportEnd(record, startTime, result);
            FinishDownload(record, false);
        });
}

void ResourceManager::OnBundleDownloaded(const Record& record, int64_t startTime) {
    const fs::path temp = _remoteRWBundlePath / TempName(record);
    // A missing hash becomes empty text, which can't match, as IsSafe let only 32-digit hashes
    // through.
    const std::string hash = AssetBundleUtil::GetFileHash(temp).value_or("");
    if (hash != record.Hash) {
        ReportEnd(record, startTime, "hash_different");
        Log::Error("{}: Downloaded file hash {} is different from {}!", temp.string(), hash, record.Hash);
        Files::Delete(temp);
        return FinishDownload(record, false);
    }
    // Runs after the hash check because it reads every entry, which a file already known to be
    // wrong isn't worth.
    if (!IsSound(temp, record)) {
        ReportEnd(record, startTime, "unreadable");
        Files::Delete(temp);
        return FinishDownload(record, false);
    }
    // Only a file that passed both checks gets the final name. On failure MoveIntoPlace removes
    // the temporary file itself, so no delete is needed here.
    const bool inPlace = MoveIntoPlace(temp, _remoteRWBundlePath / record.FileName());
    if (inPlace) ReportEnd(record, startTime, "");
    FinishDownload(record, inPlace);
}

void ResourceManager::FinishDownload(const Record& record, bool inPlace) {
    std::vector<Change>& changes = _changes[record.downloadTiming];
    // The change is looked up again by file name, since the list may have been altered while the
    // file came.
    const auto change =
        std::ranges::find(changes, record.FileName(), [](const Change& c) { return c.record.FileName(); });
    if (change == changes.end()) return;
    change->downloading = false;
    change->inPlace = inPlace;
    // Other timings are only marked here; their switch waits until the game asks through the
    // matching check method.
    if (record.downloadTiming != Timing::OnLaunch) return;
    // With the failed change gone, ApplyAll can pass for the rest: of three launch bundles with
    // one failed, the other two are still switched.
    if (!inPlace) changes.erase(change);  // the launch does not wait for a second try
    CheckLaunchDownloadAllComplete();
}

// On failure the partial file is deleted before `onFail` runs, so handlers needn't clean up.
// `onSuccess` means only that the transfer succeeded; the content is still unchecked.
void ResourceManager::DownloadFile(const fs::path& downloadPath, const std::string& downloadUrl, Action onSuccess,
                                   std::function<void(const std::string&)> onFail) {
    AssetBundleUtil::DownloadFile(downloadUrl, downloadPath, false, 0,
                                  WhileAlive(this, [=](const HttpResponse& response) {
                                      if (response.Succeeded()) return onSuccess();
                                      Files::Delete(downloadPath);
                                      onFail(ToString(response.result));
                                  }));
}

void ResourceManager::CheckLaunchDownloadAllComplete() {
    // Once settled, by success or by the time limit, the launch bundles are not switched in this
    // run, so content isn't exchanged after the caller has moved on.
    if (_completeLaunchResources) return;
    if (!_changes[Timing::OnLaunch].empty()) {
        // Leaves the flag open while a change is still missing; the next finished download calls
        // this again.
        if (!ApplyAll(Timing::OnLaunch)) return;
        _updatedAtLaunch = true;
    }
    _completeLaunchResources = true;
}

bool ResourceManager::CheckInGameDownloadAllComplete() {
    // The test for emptiness is needed because all_of is true for an empty list, which would
    // report a switch that never happened.
    return !_changes[Timing::InGame].empty() && ApplyAll(Timing::InGame);
}

bool ResourceManager::CheckOnDemandDownloadBundleComplete(const std::string& bundleName) {
    for (const Change& change : _changes[Timing::OnDemand]) {
        if (change.record.AssetBundleName != bundleName) continue;
        if (change.inPlace) Apply({change}, Timing::OnDemand);
        // Only the first change of that name decides; a bundle still on its way gives false.
        return change.inPlace;
    }
    return false;
}

bool ResourceManager::ApplyAll(Timing timing) {
    if (!std::ranges::all_of(_changes[timing], &Change::inPlace)) return false;
    // The list is emptied before the switch, so the same changes are not applied a second time.
    Apply(std::exchange(_changes[timing], {}), timing);
    // Saved once, after the whole group has switched, so the next launch starts from these
    // versions.
    SaveCurBundleInfo();
    return true;
}

void ResourceManager::Apply(const std::vector<Change>& changes, Timing timing) {
    std::vector<std::string> fileNames;
    for (const Change& change : changes) {
        const std::string& name = change.record.AssetBundleName;
        // Must come before the record is replaced: the name of the open file is found through the
        // current record, and after the swap it would be that of the new file, leaving the old
        // bundle open.
        UnloadAssetBundle(name);
        // Adds the entry if the bundle is new. SourceOf is sure to find a record from here on, so
        // its result is used below without a test.
        _curBundleRecords[name] = change.record;
        // Scenes and templates find their parts among the open bundles, so the new version must be one of them.
        AssetBundleManager::LoadAssetBundle(SourceOf(name)->name, SourceOf(name)->isLocal);
        fileNames.push_back(change.record.FileName());
    }
    Tracker().TrackApplyUpdateResourceEvent(Join(fileNames, "|"), TimingName(timing));
}

std::string ResourceManager::GetBundleName(std::string_view assetName) {
    if (!Contains(assetName, "/")) throw std::invalid_argument("assetName is invalid, please use full path.");
    const std::string entry = BundleEntryOf(assetName);
    // Takes everything before the first slash: entry "game/ui/a" belongs to bundle "game".
    return entry.substr(0, entry.find('/'));
}

std::optional<ResourceManager::Source> ResourceManager::SourceOf(const std::string& bundleName) const {
    if (isFastMode) return Source{bundleName};
    const Record* record = _curBundleRecords.Find(bundleName);
    if (!record) return std::nullopt;
    // A downloaded bundle goes by its file name, a built-in one by its plain bundle name. Package
    // mode ignores downloads even if the stored records name them.
    const bool downloaded = resourceMode == ResourceMode::Updatable && record->type != AssetBundleBuildType::Local;
    return downloaded ? Source{record->FileName(), false} : Source{bundleName};
}

// Logs only an unknown bundle here; an asset missing from a known bundle is left to the bundle
// manager. A path without folders throws, as GetBundleName does.
Asset<void> ResourceManager::LoadAssetSync(const AssetKey& key) {
    const auto source = SourceOf(GetBundleName(key.AssetName));
    if (!source) Log::Error("{} not exist!", key.AssetName);
    return source ? AssetBundleManager::GetAsset(key, source->name, source->isLocal) : nullptr;
}

Asset<void> ResourceManager::ReadAssetSync(const AssetKey& key) {
    Asset<void> asset = LoadAssetSync(key);
    // The local pointer keeps the asset alive for the caller while the bundle manager is told to
    // drop it. An unknown bundle has no source, and so nothing to drop.
    if (const auto source = SourceOf(GetBundleName(key.AssetName)))
        AssetBundleManager::UnloadLoadedAsset(source->name, key);
    return asset;
}

// An unknown bundle gives false without a log entry, so this suits content that may be absent.
bool ResourceManager::HasAsset(const std::string& assetName) const {
    const auto source = SourceOf(GetBundleName(assetName));
    return source && AssetBundleManager::HasAsset(source->name, assetName, source->isLocal);
}

void ResourceManager::UnloadAsset(const std::shared_ptr<Bundle>& bundle) {
    if (bundle) AssetBundleManager::UnloadAssetBundle(bundle->Name());
}

void ResourceManager::UnloadAssetBundle(const std::string& bundleName) {
    // The test for a record guards the dereference, as SourceOf gives nothing for an unknown name.
    // Before Init the table is empty and the call does nothing.
    if (_curBundleRecords.contains(bundleName)) AssetBundleManager::UnloadAssetBundle(SourceOf(bundleName)->name);
}

}  // namespace nuvora
