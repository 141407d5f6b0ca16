#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace nuvora {

/// Hands links and folders to other programs. No shell ever sees them, and nothing waits.
class Launcher final {
public:
    using Starter = std::function<bool(const std::vector<std::string>& command)>;

    /// Opens an http, https or mailto link. False when it is none of these or nothing opens it.
    static bool OpenUrl(const std::string& url);
    static bool OpenFolder(const std::filesystem::path& folder);
    /// Starts a program: the first word names it, the rest are its arguments.
    static bool Start(const std::vector<std::string>& command);

    /// Lets a test take the commands in place of the operating system.
    static void SetStarter(Starter starter);
};

}  // namespace nuvora
