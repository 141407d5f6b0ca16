// Turns the sources in content/ into the bundles that the game reads, and checks them.

#include <fmt/core.h>
#include <cstdlib>
#include <filesystem>

#include "engine/assets/assets.h"
#include "packer/art/pack_art.h"
#include "packer/bundle_writer.h"
#include "packer/check_levels.h"
#include "packer/check_templates.h"
#include "packer/check_texts.h"
#include "packer/pack.h"
#include "packer/pack_entries.h"
#include "packer/pack_sources.h"
#include "packer/pack_texts.h"
#include "packer/sound/pack_sounds.h"
#include "platform/files.h"
#include "platform/log.h"

namespace nuvora {
namespace {

namespace fs = std::filesystem;

/// The sizes that desktops look for; the largest is the sprite's own.
constexpr int kIconSides[] = {48, 64, 128, 256, 512};

void Make(const fs::path& sources, Pack& pack) {
    PackSources(sources, pack);
    PackSounds(sources, pack);
    PackArt(sources, pack);
    PackTexts(sources, pack);
}

/// Reads the written bundles as the game will. Whatever that logs as an error is a mistake in the content.
void Check(const fs::path& sources, const fs::path& output, Pack& pack) {
    Log::MuteConsole();
    Log::AddListener([&](const LogEntry& entry) {
        if (entry.level >= LogLevel::Error) pack.Fail(BlameSources(sources, entry.message));
    });
    Assets::Mount(output);
    for (const char* name : {"configs", "levels", "gameeditor", "game"}) Bundle::Open(output / name);
    CheckTemplates();
    CheckTexts(sources, pack);
    CheckLevels(sources, pack);
    Assets::CloseAll();
    Log::Deliver();
}

/// What is installed beside the bundles, for an operator to read and change.
void CopyLooseFiles(const fs::path& sources, const fs::path& output) {
    for (const char* name : {"settings.json", "server"}) {
        fs::remove_all(output / name);
        if (fs::exists(sources / name)) fs::copy(sources / name, output / name, fs::copy_options::recursive);
    }
}

int Run(const fs::path& sources, const fs::path& output, const fs::path& cache, const std::vector<fs::path>& entries) {
    Pack pack(cache);
    Make(sources, pack);
    WriteBundles(output, pack.Entries());
    CopyLooseFiles(sources, output);
    for (const fs::path& entry : entries) PackEntry(entry, output / "desktop", pack);
    fs::create_directories(output / "icons");
    for (const auto& [side, png] : DrawIcons(sources, "App/Icon", kIconSides, pack)) {
        Files::Write(output / "icons" / fmt::format("{}.png", side), png);
    }
    Check(sources, output, pack);
    for (const std::string& failure : pack.Failures()) fmt::print(stderr, "{}\n", failure);
    return pack.Failures().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace nuvora

// Each ENTRY, a desktop entry or AppStream data, is written in every language into OUTPUT_DIR/desktop.
int main(int argc, char** argv) try {
    if (argc < 4) throw std::runtime_error("usage: nuvora-packer SOURCE_DIR OUTPUT_DIR CACHE_DIR [ENTRY...]");
    const char* sharedCache = std::getenv("NUVORA_CONTENT_CACHE");
    return nuvora::Run(argv[1], argv[2], sharedCache ? sharedCache : argv[3], {argv + 4, argv + argc});
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
