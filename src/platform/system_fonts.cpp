/*
 * Walks the system's font folders and then the user's, subfolders included, and returns the first
 * entry whose name matches exactly, case included.
 */
#include "platform/system_fonts.h"

#include <cstdlib>
#include <vector>

namespace nuvora {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FontFolders() {
    std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME")) folders.push_back(fs::path(home) / ".local/share/fonts");
    return folders;
}

}  // namespace

std::optional<fs::path> FindSystemFont(std::string_view fileName) {
    for (const fs::path& folder : FontFolders()) {
        std::error_code error;
        fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
        // A missing folder sets `error` and skips the loop; an error midway ends this folder only,
        // and the next is still searched.
        for (; !error && entry != end(entry); entry.increment(error)) {
            if (entry->path().filename() == fileName) return entry->path();
        }
    }
    return std::nullopt;
}

}  // namespace nuvora
