/// Collects the entries of the content bundles, and the mistakes found on the way. Safe to use from several threads.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace nuvora {

class Pack final {
public:
    explicit Pack(std::filesystem::path cacheDir);

    /// The first folder of `entryPath` names the bundle, as in "game/Sprites/Kit/Panel.png".
    void Add(const std::string& entryPath, std::string bytes);
    /// The bytes made earlier for the same `keyText`, in any run; else those that `make` returns.
    /// The key must hold all that the bytes depend on, the version of the making code included.
    std::string Cached(std::string_view keyText, const std::function<std::string()>& make);
    void Fail(const std::filesystem::path& file, int line, std::string_view message);
    /// For a message that already names its place.
    void Fail(std::string message);

    const std::map<std::string, std::string>& Entries() const { return _entries; }
    const std::set<std::string>& Failures() const { return _failures; }

private:
    std::filesystem::path _cacheDir;
    std::mutex _mutex;
    std::map<std::string, std::string> _entries;
    std::set<std::string> _failures;
};

/// The files below a folder, sorted; only those with `extension` when one is given.
std::vector<std::filesystem::path> SourceFiles(const std::filesystem::path& folder, std::string_view extension = "");
/// Throws when the file can't be read.
std::string ReadSource(const std::filesystem::path& file);

}  // namespace nuvora
