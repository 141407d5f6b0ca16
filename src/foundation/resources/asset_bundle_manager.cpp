/*
 * Keeps one registry of open bundles, taken assets and loads under way, which immediate and
 * deferred calls share. A request for an asset leads through the manifest to the dependencies,
 * then to the bundle and last to the entry in it. Deferred calls queue an entry and post a step to
 * the main thread; an immediate call for the same thing ends that entry first and answers its
 * callbacks. Each open bundle lists who needs it; unloading one takes its name off the lists of
 * its dependencies and closes those whose list becomes empty.
 */
#include "foundation/resources/asset_bundle_manager.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "base/ordered_map.h"
#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "foundation/resources/asset_bundle_manager_setting.h"
#include "platform/log.h"
#include "platform/main_thread.h"

namespace nuvora {
namespace {

using BundlePtr = AssetBundleManager::BundlePtr;
/// The direct dependencies of each bundle.
using Manifest = OrderedMap<std::string, std::vector<std::string>>;

struct LoadedAssetBundle {
    BundlePtr bundle;
    // Noted at opening, so that unloading need not ask the manifest again.
    std::vector<std::string> allDependencies;
    /// The bundles that need it. Its own name among them pins it.
    std::set<std::string> references;
};

// A bundle load that waits for its posted step. Further requests for the same name join it with
// their own reference and callback.
struct LoadingAssetBundle {
    std::set<std::string> references;
    std::vector<AssetBundleManager::BundleLoaded> completed;
};

struct LoadingAsset {
    std::vector<AssetBundleManager::AssetLoaded> completed;
};

struct Registry {
    // Read once, when the registry is first used. Without the resource the paths and the extension
    // stay empty.
    AssetBundleManagerSetting setting = AssetBundleManagerSetting::Load().value_or(AssetBundleManagerSetting());
    std::optional<Manifest> manifest;
    std::map<std::string, LoadedAssetBundle> loadedBundles;
    std::map<std::string, LoadingAssetBundle> loadingBundles;
    // Weak, so that this table keeps no asset alive; an expired entry counts as not taken.
    std::map<std::string, std::map<AssetKey, std::weak_ptr<const void>>> assets;
    std::map<std::string, std::map<AssetKey, LoadingAsset>> loadingAssets;
    // Shared by all bundles: while one has its loads finished, a nested call that finds loads to
    // finish is turned away, whichever bundle it names.
    bool isForceSyncLoadingAssets = false;
};

// Built at the first call and never destroyed, so static objects can still use it while the
// program exits.
Registry& State() {
    static auto& registry = *new Registry();
    return registry;
}

// The pointer holds until that entry is removed; adding other bundles does not move it.
LoadedAssetBundle* Loaded(const std::string& name) {
    const auto found = State().loadedBundles.find(name);
    return found != State().loadedBundles.end() ? &found->second : nullptr;
}

BundlePtr OpenBundle(const std::string& name) { return Loaded(name) ? Loaded(name)->bundle : nullptr; }

/// Null while the manifest can't be read; the next call tries again.
const Manifest* LoadManifest() {
    std::optional<Manifest>& manifest = State().manifest;
    if (manifest) return &*manifest;
    const std::string name = State().setting.GetManifestBundleName();
    // Opened outside the registry and under its bare name, without the extension; it is closed
    // again below, once the text has been parsed.
    const BundlePtr bundle = Bundle::Open(AssetBundleManager::GetAssetBundleLocalPath(name, false));
    if (!bundle) {
        Log::Error("Load ManifestBundle {} error: Null AssetBundle In LocalPath!", name);
        return nullptr;
    }
    if (const auto asset = bundle->Load<TextAsset>(name + "/AssetBundleManifest"))
        manifest = TryParseJson<Manifest>(asset->text);
    if (!manifest) Log::Error("Load AssetBundleManifest error: Null Asset!");
    bundle->Close();
    return manifest ? &*manifest : nullptr;
}

/// Direct or not, and without the bundle itself should the manifest hold a ring.
std::vector<std::string> AllDependencies(const std::string& bundleName) {
    // The bundle leads the list during the walk, so a ring back to it counts as seen. If A needs
    // B, and B needs C and A, the list grows to A, B, C and the result is B, C.
    std::vector<std::string> all{bundleName};
    const Manifest* manifest = LoadManifest();
    for (size_t i = 0; manifest && i < all.size(); ++i) {
        for (std::string& name : manifest->ValueOr(all[i])) {
            if (name.empty()) Log::Error("Load AssetBundle {} error: Dependency name is Null!", bundleName);
            if (!name.empty() && std::ranges::find(all, name) == all.end()) all.push_back(std::move(name));
        }
    }
    all.erase(all.begin());
    return all;
}

BundlePtr Open(const std::string& name, bool isLocal, std::set<std::string> references) {
    BundlePtr bundle = Bundle::Open(isLocal ? AssetBundleManager::GetAssetBundleLocalPath(name)
                                            : AssetBundleManager::GetAssetBundleRemotePath(name));
    // A failed opening leaves no entry, so a later request tries the file again.
    if (bundle) State().loadedBundles[name] = {bundle, AllDependencies(name), std::move(references)};
    return bundle;
}

void FinishLoadingBundle(const std::string& name) {
    // Taken out before the callbacks run, so that they can ask for the same bundle again. The
    // posted step finds nothing here when an immediate call came first.
    auto entry = State().loadingBundles.extract(name);
    if (!entry) return;
    const BundlePtr bundle = Open(name, true, std::move(entry.mapped().references));
    if (!bundle) Log::Error("Load LoadAssetBundleAsync {} error: Null AssetBundle!", name);
    // A failure is passed on as null instead of being dropped, because LoadAssetBundleAsync counts
    // one call for each name.
    for (const auto& completed : entry.mapped().completed) completed(bundle);
}

/// The bundle, open now and needed by `referrer`.
BundlePtr Acquire(const std::string& name, const std::string& referrer, bool isLocal) {
    FinishLoadingBundle(name);
    // `isLocal` matters only when the file is opened; a bundle that is already open is used as it
    // is.
    if (!Loaded(name)) return Open(name, isLocal, {referrer});
    Loaded(name)->references.insert(referrer);
    return Loaded(name)->bundle;
}

void AcquireAsync(const std::string& name, const std::string& referrer, AssetBundleManager::BundleLoaded loaded) {
    if (Loaded(name)) return loaded(Acquire(name, referrer, true));
    // Only the first request posts a step; the others wait for the same one.
    if (!State().loadingBundles.contains(name)) MainThread::Post([name] { FinishLoadingBundle(name); });
    LoadingAssetBundle& loading = State().loadingBundles[name];
    loading.references.insert(referrer);
    loading.completed.push_back(std::move(loaded));
}

void Unload(const std::string& name) {
    // Out of the map before the dependencies are visited, so a ring that leads back here finds no
    // entry.
    auto entry = State().loadedBundles.extract(name);
    if (!entry) return;
    entry.mapped().bundle->Close();
    for (const std::string& dependencyName : entry.mapped().allDependencies) {
        LoadedAssetBundle* dependency = Loaded(dependencyName);
        // If A and B were both asked for and both need C, unloading A leaves B on the list of C,
        // and unloading B then closes C, unless C was asked for itself.
        if (dependency && dependency->references.erase(name) && dependency->references.empty()) Unload(dependencyName);
    }
}

Asset<void> Take(const AssetKey& key, const std::string& bundleName, bool isLocal, std::string_view operation) {
    const BundlePtr bundle = AssetBundleManager::LoadAssetBundle(bundleName, isLocal);
    Asset<void> asset = bundle ? key.read(*bundle, BundleEntryOf(key.AssetName)) : nullptr;
    if (!asset)
        Log::Error("{} {} from {} error: Null {}!", operation, key.AssetName, bundleName,
                   bundle ? "Asset" : "AssetBundle");
    // A null is stored as an expired entry, so the next request reads again.
    State().assets[bundleName][key] = asset;
    return asset;
}

/// False when no such load is under way.
bool FinishLoadingAsset(const std::string& bundleName, const AssetKey& key) {
    auto entry = State().loadingAssets[bundleName].extract(key);
    if (!entry) return false;
    const Asset<void> asset = Take(entry.key(), bundleName, true, "GetAssetAsync");
    for (const auto& completed : entry.mapped().completed) completed(asset);
    return true;
}

/// False when called from a callback of one of the loads that it finishes.
bool FinishLoadingAssets(const std::string& bundleName) {
    // A copy, because each finished load is removed from the live map and its callbacks may add
    // new ones.
    const auto pending = State().loadingAssets[bundleName];
    if (pending.empty()) return true;
    if (std::exchange(State().isForceSyncLoadingAssets, true)) {
        Log::Warning("Is unloading!");
        return false;
    }
    for (const auto& [key, loading] : pending) FinishLoadingAsset(bundleName, key);
    State().isForceSyncLoadingAssets = false;
    return true;
}

void Forget(const std::string& bundleName, const AssetKey& key) {
    if (const BundlePtr bundle = OpenBundle(bundleName)) bundle->Forget(BundleEntryOf(key.AssetName), key.ObjectType);
}

}  // namespace

Asset<void> AssetBundleManager::GetAsset(const AssetKey& key, const std::string& bundleName, bool isLocal) {
    const bool wasLoading = FinishLoadingAsset(bundleName, key);
    Asset<void> known = State().assets[bundleName][key].lock();
    // A load that was ended just above is not repeated, even if it left nothing.
    return known || wasLoading ? known : Take(key, bundleName, isLocal, "GetAsset");
}

bool AssetBundleManager::HasAsset(const std::string& bundleName, const std::string& assetName, bool isLocal) {
    // Asking has a lasting effect: the bundle is opened if need be and stays open until it is
    // unloaded.
    const BundlePtr bundle = LoadAssetBundle(bundleName, isLocal);
    if (!bundle) Log::Error("Can not find asset bundle: {}", bundleName);
    return bundle && bundle->Has(BundleEntryOf(assetName));
}

BundlePtr AssetBundleManager::LoadAssetBundle(const std::string& bundleName, bool isLocal) {
    // Being open is not enough. A bundle opened only for others has not put its name on the lists
    // of its own dependencies, so it goes through the steps below once.
    if (Loaded(bundleName) && Loaded(bundleName)->references.contains(bundleName)) return OpenBundle(bundleName);
    const std::vector<std::string> dependencies = AllDependencies(bundleName);
    // Only logged: the dependencies are still opened, from the built-in folder.
    if (!isLocal && !dependencies.empty()) Log::Error("{}:非本地资源不应该有任何依赖的ab包", bundleName);
    for (const std::string& dependency : dependencies) {
        if (Acquire(dependency, bundleName, true)) continue;
        Log::Error("Load AssetBundle {} error: Load dependency bundle {} Null AssetBundle In LocalPath!", bundleName,
                   dependency);
    }
    BundlePtr bundle = Acquire(bundleName, bundleName, isLocal);
    if (!bundle)
        Log::Error("Load AssetBundle {} error: Null AssetBundle In {}!", bundleName,
                   isLocal ? "LocalPath" : "RemotePath");
    return bundle;
}

void AssetBundleManager::UnloadAssetBundle(const std::string& bundleName) {
    // A load under way ends first; otherwise its posted step would open the bundle again after
    // this unloading.
    FinishLoadingBundle(bundleName);
    // Pending asset loads end here while the bundle is open. After Unload they would open it anew.
    ClearAllLoadedAssets(bundleName);
    Unload(bundleName);
}

void AssetBundleManager::LoadAssetBundleAsync(const std::string& bundleName, BundleLoaded loaded) {
    std::vector<std::string> names = AllDependencies(bundleName);
    names.push_back(bundleName);
    // Set to the full count before the loop, since a bundle that is already open answers at once.
    // With two dependencies it starts at 3.
    const auto remaining = std::make_shared<size_t>(names.size());
    for (const std::string& name : names) {
        AcquireAsync(name, bundleName, [=](const BundlePtr&) {
            // The last answer may be that of a dependency, so the bundle is looked up instead of
            // taken from the argument. It is null if it failed to open.
            if (--*remaining == 0 && loaded) loaded(OpenBundle(bundleName));
        });
    }
}

void AssetBundleManager::GetAssetAsync(const AssetKey& key, const std::string& bundleName, AssetLoaded loaded) {
    // A known asset is answered within this call, so the callback may run before it returns.
    if (const Asset<void> known = State().assets[bundleName][key].lock()) return loaded(known);
    auto& completed = State().loadingAssets[bundleName][key].completed;
    // An empty list means that no step is posted yet for this key.
    if (completed.empty()) MainThread::Post([=] { FinishLoadingAsset(bundleName, key); });
    completed.push_back(std::move(loaded));
}

void AssetBundleManager::LoadShaderAssetBundleAsync(Action loaded) {
    // Runs `loaded` even if the bundle could not be opened; FindShader then still has the other
    // open bundles to search.
    LoadAssetBundleAsync(ShaderBundleName, [loaded = std::move(loaded)](const BundlePtr&) {
        if (loaded) loaded();
    });
}

Asset<Material> AssetBundleManager::FindShader(const std::string& shaderName) {
    const BundlePtr shaders = LoadShaderAssetBundle();
    const std::string entry = fmt::format("{}/{}{}", ShaderBundleName, shaderName, Material::kExtension);
    const Asset<Material> shader = shaders ? shaders->Load<Material>(entry) : nullptr;
    return shader ? shader : Assets::Find<Material>(shaderName);
}

void AssetBundleManager::ClearAllLoadedAssets(const std::string& bundleName) {
    // Inside a callback of those loads the table is left alone, as the outer call is still filling
    // it.
    if (FinishLoadingAssets(bundleName)) State().assets.erase(bundleName);
}

void AssetBundleManager::UnloadAllLoadedAssets(const std::string& bundleName) {
    if (!FinishLoadingAssets(bundleName)) return;
    // Goes by the recorded keys, expired ones included, and so must come before they are erased.
    for (const auto& [key, asset] : State().assets[bundleName]) Forget(bundleName, key);
    State().assets.erase(bundleName);
}

void AssetBundleManager::ClearLoadedAsset(const std::string& bundleName, const AssetKey& key) {
    // Ends a pending load first; its step would otherwise record the asset again after the
    // erasure.
    FinishLoadingAsset(bundleName, key);
    State().assets[bundleName].erase(key);
}

void AssetBundleManager::UnloadLoadedAsset(const std::string& bundleName, const AssetKey& key) {
    // Must precede Forget: it may finish a pending load, which makes the bundle read the asset
    // once more.
    ClearLoadedAsset(bundleName, key);
    Forget(bundleName, key);
}

std::string AssetBundleManager::GetAssetBundleName(const std::string& bundleName, bool autoAddExtension) {
    if (bundleName.empty()) {
        Log::Error("Empty bundle name!");
        return bundleName;
    }
    const std::string extension = State().setting.TryGetBundleExtension().value_or("");
    // With ".bundle", "shaders" becomes "shaders.bundle" and "shaders.bundle" stays. An empty
    // extension changes nothing, since every name ends with it.
    return autoAddExtension && !bundleName.ends_with(extension) ? bundleName + extension : bundleName;
}

std::filesystem::path AssetBundleManager::GetAssetBundleLocalPath(const std::string& bundleName,
                                                                  bool autoAddExtension) {
    return State().setting.GetLoadBundleLocalFullPath() / GetAssetBundleName(bundleName, autoAddExtension);
}

std::filesystem::path AssetBundleManager::GetAssetBundleRemotePath(const std::string& bundleName,
                                                                   bool autoAddExtension) {
    return State().setting.GetLoadBundleRemoteFullPath() / GetAssetBundleName(bundleName, autoAddExtension);
}

}  // namespace nuvora
