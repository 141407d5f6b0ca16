/*
 * Finds the default folders from the environment and holds one data folder under a file lock.
 * `Open` sets the lock's descriptor and the folder's path, `Close` resets both, and `Path` reads
 * the latter, falling back to a temporary folder while nothing is open.
 */
#include "platform/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace nuvora {
namespace {

namespace fs = std::filesystem;

int lockFile = -1;
fs::path openFolder;

fs::path XdgFolder(const char* variable, const char* belowHome) {
    // A relative or empty variable is ignored in favour of the place below the home folder.
    if (const char* folder = std::getenv(variable); folder && *folder == '/') return fs::path(folder) / "nuvora";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome / "nuvora";
}

struct TemporaryFolder {
    TemporaryFolder() {
        std::string name = fs::temp_directory_path() / "nuvora-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot create a temporary folder.");
        path = name;
    }
    ~TemporaryFolder() {
        // The error code keeps `remove_all` from throwing out of a destructor.
        std::error_code error;
        fs::remove_all(path, error);
    }

    fs::path path;
};

[[noreturn]] void RefuseUnwritable(const fs::path& path, const std::string& reason) {
    throw std::runtime_error(fmt::format("Cannot write to the data folder {}: {}", path.string(), reason));
}

}  // namespace

fs::path DataFolder::Default() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }

fs::path DataFolder::DefaultConfig() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }

fs::path DataFolder::DefaultState() { return XdgFolder("XDG_STATE_HOME", ".local/state"); }

void DataFolder::Open(const fs::path& path) {
    // A lock held through another descriptor would clash even within this process, so reopening
    // the same folder needs this first.
    Close();
    std::error_code error;
    fs::create_directories(path, error);
    if (error) RefuseUnwritable(path, error.message());
    if (access(path.c_str(), W_OK) != 0) RefuseUnwritable(path, std::strerror(errno));

    // Closed on exec, as a child program that inherited the descriptor would keep the lock alive.
    lockFile = open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFile < 0) RefuseUnwritable(path, std::strerror(errno));
    // Fails at once instead of waiting. The lock goes with the process, so a "lock" file left by a
    // crash blocks nobody.
    if (flock(lockFile, LOCK_EX | LOCK_NB) != 0) {
        Close();
        throw std::runtime_error(fmt::format("Another copy of the game is using {}", path.string()));
    }
    // Absolute, so that a later change of working directory does not move it.
    openFolder = fs::absolute(path);
}

void DataFolder::Close() {
    if (lockFile >= 0) close(lockFile);
    lockFile = -1;
    openFolder.clear();
}

const fs::path& DataFolder::Path() {
    if (!openFolder.empty()) return openFolder;
    static const TemporaryFolder temporary;
    return temporary.path;
}

}  // namespace nuvora
