#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nuvora {

/// What belongs to the build or the installation and not to the player: addresses, keys, switches.
/// Settings come from JSON files laid over one another; `{"a": {"b": 1}}` sets the key "a.b".
/// Readable from any thread.
class Settings final {
public:
    /// Lays a file over the settings so far. False when there is no such file; throws
    /// `std::runtime_error` when it holds no JSON object.
    static bool Load(const std::filesystem::path& path);
    static void Set(std::string_view key, std::string_view value);

    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static bool GetBool(std::string_view key, bool fallback = false);
    static int GetInt(std::string_view key, int fallback = 0);
    static double GetDouble(std::string_view key, double fallback = 0);
    /// The names and values below a key, sorted by name.
    static std::vector<std::pair<std::string, std::string>> Section(std::string_view key);
};

}  // namespace nuvora
