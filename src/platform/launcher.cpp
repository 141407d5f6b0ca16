/*
 * Starts other programs as child processes and returns without waiting for them to end. Links and
 * folders become commands for the opener, and each command goes either to the starter that a test
 * has set or to `Spawn`. A failure to start calls `onFailed` directly, while a program that ends
 * badly later is noticed by a detached thread, which posts the callback to the main thread.
 */
#include "platform/launcher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/url.h"

namespace nuvora {
namespace {

constexpr const char* kOpener = "xdg-open";

bool Spawn(std::vector<std::string> command, Launcher::Failed onFailed, bool mayBeMissing) {
    std::vector<char*> arguments;
    // The pointers lead into `command`, which must stay unchanged until the spawn returns; the
    // list has to end with a null pointer.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ)) {
        if (mayBeMissing && error == ENOENT) {
            Log::Info("No {} here", command[0]);
        } else {
            Log::Warning("Cannot start {}: {}", command[0], std::strerror(error));
        }
        return false;
    }
    std::thread([child, name = command[0], onFailed = std::move(onFailed)] {
        int status = 0;
        // Waiting also clears the ended child from the process table, so success needs the thread
        // too.
        if (waitpid(child, &status, 0) != child || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) return;
        Log::Warning("{} failed ({})", name,
                     WIFEXITED(status) ? fmt::format("exit status {}", WEXITSTATUS(status)) : "ended by a signal");
        if (onFailed) MainThread::Post(onFailed);
    }).detach();
    return true;
}

/// A test's, if it has set one.
Launcher::Starter& TheStarter() {
    static Launcher::Starter starter;
    return starter;
}

}  // namespace

bool Launcher::OpenUrl(const std::string& url, Failed onFailed) {
    if (Url::IsHttp(url) || url.starts_with("mailto:")) return Start({kOpener, url}, std::move(onFailed));
    Log::Warning("Not a link that the game opens: {}", url);
    if (onFailed) onFailed();
    return false;
}

// An absolute path cannot be taken for an option or a link.
bool Launcher::OpenFolder(const std::filesystem::path& folder) {
    return Start({kOpener, std::filesystem::absolute(folder)});
}

bool Launcher::Start(const std::vector<std::string>& command, Failed onFailed) {
    // `onFailed` is copied, not moved, because the next line may still need it. `Spawn` does not
    // call it when it returns false, so it runs once at most.
    const bool started = !command.empty() && (TheStarter() ? TheStarter()(command) : Spawn(command, onFailed, false));
    if (!started && onFailed) onFailed();
    return started;
}

bool Launcher::TryStart(const std::vector<std::string>& command) {
    return !command.empty() && (TheStarter() ? TheStarter()(command) : Spawn(command, {}, true));
}

void Launcher::SetStarter(Starter starter) { TheStarter() = std::move(starter); }

}  // namespace nuvora
