/*
 * Shows a path in the desktop's file manager by starting a helper program, with a folder opened
 * itself and a file pointed out in its folder. The operating system's name decides which launch
 * routine runs, and each routine first turns the slashes its own way.
 */
#include "devtools/editor/file_browser.h"

#include <filesystem>

#include "base/strings.h"
#include "platform/device.h"
#include "platform/launcher.h"

namespace nuvora::NuvoraEditor {
namespace {

bool IsFolder(const std::filesystem::path& path) {
    // With an error code nothing throws: a missing path is simply no folder, and is handled as a
    // file.
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

}  // namespace

bool FileBrowser::IsInWinOS() { return Contains(Device::OperatingSystem(), "Windows"); }

bool FileBrowser::IsInMacOS() { return Contains(Device::OperatingSystem(), "Mac OS"); }

void FileBrowser::Open(const std::string& path) {
    if (!IsInMacOS()) OpenInWin(path);
    if (!IsInWinOS()) OpenInMac(path);
}

void FileBrowser::OpenInWin(const std::string& path) {
    // The file C:/a/b.json, for example, becomes "/select,C:\a\b.json".
    Launcher::TryStart({"explorer.exe", (IsFolder(path) ? "/root," : "/select,") + ReplaceAll(path, "/", "\\")});
}

void FileBrowser::OpenInMac(const std::string& path) {
    // Made absolute because a bare file name has an empty parent_path.
    const std::filesystem::path item = std::filesystem::absolute(ReplaceAll(path, "\\", "/"));
    if (!IsInMacOS()) {
        Launcher::OpenFolder(IsFolder(item) ? item : item.parent_path());
    } else if (IsFolder(item)) {
        Launcher::TryStart({"open", item});
    } else {
        Launcher::TryStart({"open", "-R", item});
    }
}

}  // namespace nuvora::NuvoraEditor
