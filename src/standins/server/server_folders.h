#pragma once

#include <filesystem>
#include <string>

namespace nuvora {

/// Where the local server finds its data.
struct ServerFolders {
    /// What ships with the game (content/server).
    std::filesystem::path shipped;
    /// The game's built-in remote configuration, as JSON text.
    std::string shippedConfig;
    /// The server's database and the operator's files.
    std::filesystem::path home;

    /// The data of the mounted content, with its state in `home`.
    static ServerFolders OfContent(std::filesystem::path home);
};

}  // namespace nuvora
