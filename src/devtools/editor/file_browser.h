/// Shows a folder, or a file in its folder, in the desktop's file manager. No shell sees the path, and a program that
/// will not start is no error.
#pragma once

#include <string>

namespace nuvora::NuvoraEditor {

class FileBrowser final {
public:
    static bool IsInWinOS();
    static bool IsInMacOS();

    /// A system that is neither may still reach the Windows file manager, so there both ways are tried.
    static void Open(const std::string& path);
    static void OpenInWin(const std::string& path);
    /// Away from macOS the desktop's own opener stands in for "open".
    static void OpenInMac(const std::string& path);
};

}  // namespace nuvora::NuvoraEditor
