/// The game as a whole, from opening its data folder to closing it. A host makes one and then runs frames.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace nuvora {

struct LaunchOptions {
    /// Empty for the user's own.
    std::filesystem::path dataDir;
    /// Where the log goes. Empty for the user's own state folder when `dataDir` is empty, else for the data folder.
    std::filesystem::path logDir;
    std::string scene = "LaunchScene";
    /// Laid over the settings files.
    std::vector<std::pair<std::string, std::string>> settings;
};

class Application final {
public:
    /// Throws, with a line fit for the user, when the game can't run here.
    explicit Application(const LaunchOptions& options);
    ~Application();
    Application(const Application&) = delete;

    /// The bundles beside the program in a build folder, or those installed with it.
    static std::filesystem::path ContentFolder();
};

}  // namespace nuvora
