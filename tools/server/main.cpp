// The local server by itself, for several games or for one that is restarted often. See docs/server.md.
#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <csignal>

#include "app/application.h"
#include "engine/assets/assets.h"
#include "platform/data_folder.h"
#include "platform/settings.h"
#include "standins/server/local_server.h"

namespace nuvora {
namespace {

constexpr int kDefaultPort = 8470;

void Serve(const std::filesystem::path& home, int port) {
    if (!Assets::Mount(Application::ContentFolder())) throw std::runtime_error("The game's content is missing.");
    DataFolder::Open(home);
    // Neither result is checked, so a false one does not keep the server from starting.
    Settings::Load(Assets::Folder() / "settings.json");
    Settings::Load(home / "settings.json");

    // Blocked before the server's threads begin, so that only the wait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask. A signal that arrives while the server is starting stays
    // pending, and the wait below takes it at once.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const LocalServer server(ServerFolders::OfContent(home), port);
    fmt::print("Serving from {}. To use it, put this into a game's settings.json:\n", home.string());
    // The doubled braces print as single ones. The address comes from the server, because with
    // port 0 the number is not known before it has started.
    fmt::print("{{\"hosts\": {{\".invalid\": \"{}\"}}}}\n", server.Origin());
    // Output to a pipe or a file is buffered, and without this the lines could stay unseen for as
    // long as the server waits.
    std::fflush(stdout);
    int received = 0;
    // Takes the signal instead of letting it end the process, so the server's destructor runs and
    // main() returns 0.
    sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace nuvora

int main(int argc, char** argv) {
    std::string home = nuvora::DataFolder::Default() / "standalone-server";
    int port = nuvora::kDefaultPort;
    CLI::App options("The local server of Nuvora. It listens on the loopback interface only.");
    options.add_option("--data-dir", home, "Its database and the operator's files")->capture_default_str();
    options.add_option("--port", port, "0 takes any free one")->check(CLI::Range(0, 65535))->capture_default_str();
    // The macro returns from main() by itself after --help or a bad option, so nothing is served
    // then.
    CLI11_PARSE(options, argc, argv);
    try {
        nuvora::Serve(home, port);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
