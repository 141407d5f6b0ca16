#include "engine/assets/assets.h"

#include <fmt/core.h>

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
    for (const auto& bundle : Bundle::AllOpen()) {
        std::string entry = fmt::format("{}/{}/{}{}", bundle->Root(), folder, key, extension);
        if (bundle->Has(entry)) return {bundle, std::move(entry)};
    }
    return {};
}

}  // namespace nuvora
