#include "platform/launcher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "platform/log.h"
#include "platform/url.h"

namespace nuvora {
namespace {

constexpr const char* kOpener = "xdg-open";

bool Spawn(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ)) {
        Log::Warning("Cannot start {}: {}", command[0], std::strerror(error));
        return false;
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

Launcher::Starter& TheStarter() {
    static Launcher::Starter starter = Spawn;
    return starter;
}

}  // namespace

bool Launcher::OpenUrl(const std::string& url) {
    if (Url::IsHttp(url) || url.starts_with("mailto:")) return Start({kOpener, url});
    Log::Warning("Not a link that the game opens: {}", url);
    return false;
}

// An absolute path cannot be taken for an option or a link.
bool Launcher::OpenFolder(const std::filesystem::path& folder) {
    return Start({kOpener, std::filesystem::absolute(folder)});
}

bool Launcher::Start(const std::vector<std::string>& command) { return !command.empty() && TheStarter()(command); }

void Launcher::SetStarter(Starter starter) { TheStarter() = std::move(starter); }

}  // namespace nuvora
