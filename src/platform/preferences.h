#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace nuvora {

/// The device's key-value store. Reads and writes go to memory; `Save` puts the changes on disk in
/// one transaction. Until `Open` it lives in memory only. Main thread only.
class Preferences final {
public:
    /// Loads the file, replacing what is in memory. A damaged file is kept aside under another
    /// name and a new one begun. Throws when the file cannot be opened at all.
    static void Open(const std::filesystem::path& path);
    /// Saves, lets go of the file and empties the memory.
    static void Close();

    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// False, after logging why, when the disk refuses; the changes then wait for the next save.
    static bool Save();
    /// Saves if anything changed since the last attempt. Called once a frame.
    static void SaveNewChanges();

    /// For the tools that check the store: all that is in memory, and a call before and after each transaction.
    static const std::map<std::string, std::string, std::less<>>& All();
    static void WatchStores(std::function<void(bool finished)> watcher);
};

}  // namespace nuvora
