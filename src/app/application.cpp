#include "app/application.h"

#include <stdexcept>

#include "app/outside_services.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "platform/data_folder.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/screen.h"
#include "platform/settings.h"

namespace nuvora {
namespace {

namespace fs = std::filesystem;

/// Without any one of these the game would start and then stand still.
constexpr const char* kContentFiles[] = {"resources", "settings.json", "manifest", "game", "configs", "levels"};

void MountContent(const fs::path& folder) {
    for (const char* name : kContentFiles) {
        if (Files::Exists(folder / name)) continue;
        throw std::runtime_error("The game's content is missing: there is no " + (folder / name).string());
    }
    if (!Assets::Mount(folder)) throw std::runtime_error("The game's content in " + folder.string() + " is damaged.");
}

void LoadSettings(const LaunchOptions& options) {
    Settings::Load(Assets::Folder() / "settings.json");
    if (options.dataDir.empty()) Settings::Load(DataFolder::DefaultConfig() / "settings.json");
    Settings::Load(DataFolder::Path() / "settings.json");
    for (const auto& [key, value] : options.settings) Settings::Set(key, value);
    Screen::SetInsets(Settings::GetDouble("screen.top_inset"), Settings::GetDouble("screen.bottom_inset"));
}

/// A log is no state worth a backup, so the user's own goes beside the other programs' logs rather than beside the
/// save; a data folder that was asked for keeps it, as it keeps everything else.
fs::path LogFolder(const LaunchOptions& options) {
    if (!options.logDir.empty()) return options.logDir;
    return options.dataDir.empty() ? DataFolder::DefaultState() : DataFolder::Path();
}

}  // namespace

fs::path Application::ContentFolder() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programFolder.parent_path() / "share/nuvora";
    return fs::exists(installed) ? installed : programFolder / "content";
}

Application::Application(const LaunchOptions& options) {
    Device::ReturnLargeBlocksAtOnce();
    MountContent(ContentFolder());
    DataFolder::Open(options.dataDir.empty() ? DataFolder::Default() : options.dataDir);
    Log::OpenFile(LogFolder(options) / "nuvora.log");
    LoadSettings(options);
    Preferences::Open(DataFolder::Path() / "preferences.db");
    StartOutsideServices();
    Scene::Load(options.scene);
}

Application::~Application() {
    Engine::Shutdown();
    StopOutsideServices();
    Preferences::Close();
    DataFolder::Close();
}

}  // namespace nuvora
