#pragma once

#include <filesystem>

namespace nuvora {

/// Where the local server finds its data.
struct ServerFolders {
    /// What ships with the game (content/server).
    std::filesystem::path shipped;
    /// The file that holds the game's built-in remote configuration.
    std::filesystem::path shippedConfig;
    /// The server's database and the operator's files.
    std::filesystem::path home;
};

}  // namespace nuvora
