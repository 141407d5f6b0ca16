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
    /// Runs on the main thread if the program could not be started, or once it has ended in failure.
    using Failed = std::function<void()>;

    /// Opens an http, https or mailto link. False when it is none of these or nothing opens it.
    static bool OpenUrl(const std::string& url, Failed onFailed = {});
    static bool OpenFolder(const std::filesystem::path& folder);
    /// Starts a program: the first word names it, the rest are its arguments.
    static bool Start(const std::vector<std::string>& command, Failed onFailed = {});
    /// Starts a program that may well not be there, as a file manager of another system: its absence is logged only
    /// as information.
    static bool TryStart(const std::vector<std::string>& command);

    /// Lets a test take the commands in place of the operating system; an empty one gives them back to it.
    static void SetStarter(Starter starter);
};

}  // namespace nuvora
