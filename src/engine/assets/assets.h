/// The installed content, and the lookup by key through which one asset refers to another.
#pragma once

#include <filesystem>
#include <string>

#include "base/json.h"
#include "engine/assets/bundle.h"

namespace nuvora {

class Assets final {
public:
    /// Takes the folder of built-in bundles and opens "resources", the one that is never updated or closed.
    static bool Mount(const std::filesystem::path& folder);
    static void CloseAll();
    /// Holds one file for each built-in bundle, named after it.
    static const std::filesystem::path& Folder();

    /// A file of "resources" by its path there, with the extension. Null when absent.
    template <class T = TextAsset>
    static Asset<T> Resource(const std::string& path) {
        const auto bundle = Resources();
        return bundle ? bundle->Load<T>(bundle->Root() + "/" + path) : nullptr;
    }

    /// From the latest open bundle that has it, or null.
    template <class T>
    static Asset<T> Find(std::string_view key) {
        const Location found = Locate(T::kFolder, key, T::kExtension);
        return found.bundle ? found.bundle->Load<T>(found.entry) : nullptr;
    }

private:
    struct Location {
        std::shared_ptr<Bundle> bundle;
        std::string entry;
    };

    static std::shared_ptr<Bundle> Resources();
    static Location Locate(std::string_view folder, std::string_view key, std::string_view extension);
};

template <class T>
struct Codec<std::shared_ptr<const T>> {
    static void Read(const Json& source, Asset<T>& asset) {
        asset = Assets::Find<T>(json::ToText(source));
        if (!asset) throw JsonError("no " + json::ToText(source) + " in " + std::string(T::kFolder));
    }
};

}  // namespace nuvora
