#include "engine/assets/assets.h"

#include <fmt/core.h>
#include <unordered_map>
#include <utility>

namespace nuvora {
namespace {

std::filesystem::path contentFolder;
std::weak_ptr<Bundle> resources;

}  // namespace

bool Assets::Mount(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(folder / "resources", error)) return false;
    contentFolder = folder;
    resources = Bundle::Open(folder / "resources");
    return !resources.expired();
}

void Assets::CloseAll() {
    for (const auto& bundle : Bundle::AllOpen()) bundle->Close();
}

const std::filesystem::path& Assets::Folder() { return contentFolder; }

std::shared_ptr<Bundle> Assets::Resources() { return resources.lock(); }

Assets::Location Assets::Locate(std::string_view folder, std::string_view key, std::string_view extension) {
    // Templates name their pieces by key at every instantiation, so each search is remembered until a bundle opens or
    // closes.
    struct Found {
        std::weak_ptr<Bundle> bundle;
        std::string entry;
    };
    static std::unordered_map<std::string, Found> found;
    static int searchedAt = -1;
    if (std::exchange(searchedAt, Bundle::OpenedOrClosed()) != Bundle::OpenedOrClosed()) found.clear();

    // Kept from call to call, so that a search that is remembered allocates nothing.
    static std::string path;
    path.clear();
    path.append(folder).append("/").append(key).append(extension);
    if (const auto known = found.find(path); known != found.end()) {
        std::shared_ptr<Bundle> bundle = known->second.bundle.lock();
        if (bundle || known->second.entry.empty()) return {std::move(bundle), known->second.entry};
    }
    Location location;
    for (const auto& bundle : Bundle::AllOpen()) {
        std::string entry = fmt::format("{}/{}", bundle->Root(), path);
        if (bundle->Has(entry)) {
            location = {bundle, std::move(entry)};
            break;
        }
    }
    found[path] = {location.bundle, location.entry};
    return location;
}

}  // namespace nuvora
