// Publishes the bundles that differ from the built-in ones, for the game to download at its next launch.

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/application.h"
#include "platform/app_info.h"
#include "platform/data_folder.h"
#include "platform/settings.h"
#include "publish/publish_bundles.h"

namespace nuvora {
namespace {

namespace fs = std::filesystem;

void Run(const fs::path& packed, const fs::path& bundlesFolder, const fs::path& shipped) {
    // Checked before anything is written, so a wrong folder leaves the published files as they
    // were.
    if (!Settings::Load(shipped / "settings.json"))
        throw std::runtime_error(shipped.string() + " holds no packed content");
    // Each app version has its own list, so publishing for one leaves the others alone.
    const fs::path versionFolder = bundlesFolder / AppInfo::Version();
    const auto changed = PublishBundles(packed, shipped, versionFolder);
    for (const AssetBundleBuildRecord& record : changed) {
        fmt::print("{} ({} bytes, {})\n", record.FileName(), record.FileLength, EnumName(record.downloadTiming));
    }
    // This can report 0 changed although a new version list was written.
    fmt::print("{} changed; published in {}\n", changed.size(), versionFolder.string());
}

}  // namespace
}  // namespace nuvora

// The try block spans the whole function, so a wrong argument count ends like a failed
// publication: a message on stderr and a failing exit code. Asking for help succeeds and prints to
// stdout.
int main(int argc, char** argv) try {
    using namespace nuvora;
    constexpr std::string_view kUsage = "usage: nuvora-publish PACKED_DIR [SERVER_BUNDLES_DIR [SHIPPED_DIR]]";
    if (argc == 2 && (std::string_view(argv[1]) == "-h" || std::string_view(argv[1]) == "--help")) {
        fmt::print("{}\n", kUsage);
        return EXIT_SUCCESS;
    }
    if (argc < 2 || argc > 4) throw std::runtime_error(std::string(kUsage));
    // The folders are told apart by position alone, so SHIPPED_DIR can be given only together with
    // SERVER_BUNDLES_DIR.
    Run(argv[1], argc > 2 ? argv[2] : DataFolder::Default() / "server" / "bundles",
        argc > 3 ? argv[3] : Application::ContentFolder());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
