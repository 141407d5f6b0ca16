/// Names one asset for the bundle manager: its full path, and the class that it is read as.
#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/bundle.h"

namespace nuvora {

/// Every full asset path starts with this. The folder after it, in lower case, names the bundle.
inline constexpr std::string_view BundlePreName = "Assets/AssetBundles/BundleAssets/";

/// "Assets/AssetBundles/BundleAssets/Configs/A.csv" is the entry "configs/A.csv".
std::string BundleEntryOf(std::string_view assetName);

struct AssetKey {
    std::type_index ObjectType;
    std::string AssetName;
    Asset<void> (*read)(Bundle&, const std::string& entry);

    template <class T>
    static AssetKey Of(std::string assetName) {
        return {typeid(T), std::move(assetName),
                [](Bundle& bundle, const std::string& entry) -> Asset<void> { return bundle.Load<T>(entry); }};
    }

    bool operator<(const AssetKey& other) const {
        return ObjectType != other.ObjectType ? ObjectType < other.ObjectType : AssetName < other.AssetName;
    }
};

}  // namespace nuvora
