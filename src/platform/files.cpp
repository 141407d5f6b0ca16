/*
 * Reads and writes whole files as raw bytes. `Write` and `Append` share `Put` and throw on
 * failure, while `Read`, `Exists` and `Delete` do not report the system's error.
 */
#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

namespace nuvora {
namespace {

namespace fs = std::filesystem;

void Put(const fs::path& path, std::string_view bytes, std::ios::openmode mode) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | mode);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so a full disk may show only now. The one check after it covers
    // opening, writing and closing.
    file.close();
    if (!file) throw std::system_error(errno, std::generic_category(), "Cannot write " + path.string());
}

}  // namespace

std::optional<std::string> Files::Read(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    // Copies to the end without asking for the size, which files under /proc report as 0.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void Files::Write(const fs::path& path, std::string_view bytes) {
    // The draft lies in the same folder, as a rename replaces a file in one step only within one
    // file system.
    const fs::path draft = path.string() + ".part";
    try {
        Put(draft, bytes, std::ios::trunc);
        fs::rename(draft, path);
    } catch (const std::runtime_error&) {
        Delete(draft);
        throw;
    }
}

void Files::Append(const fs::path& path, std::string_view bytes) { Put(path, bytes, std::ios::app); }

bool Files::Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

void Files::Delete(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
}

bool Files::IsPlainName(std::string_view name) {
    // Bytes are taken as unsigned, so UTF-8 letters do not count as control characters.
    const auto forbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, forbidden);
}

}  // namespace nuvora
