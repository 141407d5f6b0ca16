/*
 * Gathers entries and failures in memory under one mutex, and keeps costly results on disk in
 * files named by the MD5 of their key. Failures don't stop the run: they pile up in a sorted set,
 * which holds a repeated message once.
 */
#include "packer/pack.h"

#include <fmt/core.h>
#include <unistd.h>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/crypto.h"

namespace nuvora {

namespace fs = std::filesystem;

Pack::Pack(fs::path cacheDir) : _cacheDir(std::move(cacheDir)) { fs::create_directories(_cacheDir); }

void Pack::Add(const std::string& entryPath, std::string bytes) {
    const std::lock_guard lock(_mutex);
    // The first bytes stay when a path comes twice. The set is filled directly, since `Fail` would
    // lock the same mutex again.
    if (!_entries.emplace(entryPath, std::move(bytes)).second) _failures.insert(entryPath + ": made twice");
}

std::string Pack::Cached(std::string_view keyText, const std::function<std::string()>& make) {
    const fs::path file = _cacheDir / Crypto::Md5Hex(keyText);
    if (fs::exists(file)) return ReadSource(file);
    std::string bytes = make();
    // Written aside and renamed, since several builds may share the cache.
    const fs::path draft = fmt::format("{}.{}", file.string(), gettid());
    // The stream is closed before the rename. When writing fails, the bytes are still returned and
    // merely not cached.
    if (std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) fs::rename(draft, file);
    return bytes;
}

void Pack::Fail(const fs::path& file, int line, std::string_view message) {
    Fail(fmt::format("{}:{}: {}", file.string(), line, message));
}

void Pack::Fail(std::string message) {
    const std::lock_guard lock(_mutex);
    _failures.insert(std::move(message));
}

std::vector<fs::path> SourceFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().string().ends_with(extension)) files.push_back(entry.path());
    }
    // Directories are listed in no fixed order; sorting makes each run the same.
    std::ranges::sort(files);
    return files;
}

std::string ReadSource(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(file.string() + " can't be read");
    return (std::ostringstream() << stream.rdbuf()).str();
}

}  // namespace nuvora
