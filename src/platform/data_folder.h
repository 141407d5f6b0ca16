#pragma once

#include <filesystem>

namespace nuvora {

/// The folder for all that the game keeps between runs. One process at a time may use it.
class DataFolder final {
public:
    /// The game's folder below the user's XDG data folder.
    static std::filesystem::path Default();
    /// The game's folder below the user's XDG configuration folder.
    static std::filesystem::path DefaultConfig();
    /// The game's folder below the user's XDG state folder, for the log.
    static std::filesystem::path DefaultState();

    /// Creates and locks the folder. Throws `std::runtime_error`, with a line fit for the user,
    /// when it cannot be written or another copy of the game holds it.
    static void Open(const std::filesystem::path& path);
    static void Close();

    /// The open folder. Without one, a temporary folder that goes away with the process.
    static const std::filesystem::path& Path();
};

}  // namespace nuvora
