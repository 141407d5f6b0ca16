/// Opens bundles along with those they depend on, and takes assets out of them. A bundle that was asked for stays open
/// until it is unloaded; one that is open only for others closes with the last of them. Failures are logged and
/// answered with nothing.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/ref.h"
#include "foundation/resources/asset_key.h"

namespace nuvora {

class Material;

class AssetBundleManager final {
public:
    using BundlePtr = std::shared_ptr<Bundle>;
    using BundleLoaded = std::function<void(const BundlePtr&)>;
    using AssetLoaded = std::function<void(const Asset<void>&)>;

    static constexpr const char* ShaderBundleName = "shaders";

    /// `isLocal` chooses between the built-in bundles and the download folder.
    static Asset<void> GetAsset(const AssetKey& key, const std::string& bundleName, bool isLocal);
    template <class T>
    static Asset<T> GetAsset(const std::string& bundleName, const std::string& assetName, bool isLocal) {
        return std::static_pointer_cast<const T>(GetAsset(AssetKey::Of<T>(assetName), bundleName, isLocal));
    }
    static bool HasAsset(const std::string& bundleName, const std::string& assetName, bool isLocal);

    static BundlePtr LoadAssetBundle(const std::string& bundleName, bool isLocal);
    /// Assets that someone still holds stay usable.
    static void UnloadAssetBundle(const std::string& bundleName);

    /// These load built-in content in a later frame, or as soon as anyone needs the result.
    static void LoadAssetBundleAsync(const std::string& bundleName, BundleLoaded loaded);
    static void GetAssetAsync(const AssetKey& key, const std::string& bundleName, AssetLoaded loaded);

    static BundlePtr LoadShaderAssetBundle() { return LoadAssetBundle(ShaderBundleName, true); }
    static void LoadShaderAssetBundleAsync(Action loaded);
    /// From the shader bundle, else from any open one.
    static Asset<Material> FindShader(const std::string& shaderName);

    /// "Clear" forgets that assets were taken; "Unload" also makes the bundle let go of them.
    static void ClearAllLoadedAssets(const std::string& bundleName);
    static void UnloadAllLoadedAssets(const std::string& bundleName);
    static void ClearLoadedAsset(const std::string& bundleName, const AssetKey& key);
    static void UnloadLoadedAsset(const std::string& bundleName, const AssetKey& key);

    static std::string GetAssetBundleName(const std::string& bundleName, bool autoAddExtension = true);
    static std::filesystem::path GetAssetBundleLocalPath(const std::string& bundleName, bool autoAddExtension = true);
    static std::filesystem::path GetAssetBundleRemotePath(const std::string& bundleName, bool autoAddExtension = true);
};

}  // namespace nuvora
