/*
 * Reads the command line, turns it into launch and window options, and plays until the window
 * closes. Errors travel as exceptions to the entry point, which prints them as one line and
 * returns a failure code. Requests for the help or the version end the program early with success.
 */
#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/application.h"
#include "app/size_option.h"
#include "app/window_loop.h"
#include "platform/data_folder.h"
#include "platform/log.h"
#include "platform/wall_clock.h"
#include "platform/window.h"

namespace nuvora {
namespace {

constexpr float kEditorAspect = 16.f / 9.f;

struct Arguments {
    std::string dataDir;
    std::string size;
    bool editor = false;
    bool verbose = false;
};

LaunchOptions LaunchFor(const Arguments& arguments) {
    LaunchOptions launch{.dataDir = arguments.dataDir};
    // The editor works in a subfolder of its own, so it shares neither save nor log with the game.
    // With the data folder /tmp/a it uses /tmp/a/editor for both.
    if (arguments.editor) {
        launch.scene = "EditorScene";
        // Must come before dataDir is filled in below. Afterwards the folder is no longer empty,
        // and the application would take it for one that was asked for and put the log there.
        if (launch.dataDir.empty()) launch.logDir = DataFolder::DefaultState() / "editor";
        launch.dataDir = (launch.dataDir.empty() ? DataFolder::Default() : launch.dataDir) / "editor";
    }
    return launch;
}

WindowOptions WindowFor(const Arguments& arguments) {
    WindowOptions window{.title = arguments.editor ? "Nuvora Level Editor" : "Nuvora"};
    if (arguments.editor) window.aspect = kEditorAspect;
    // Without the option, width and height keep the defaults of WindowOptions.
    if (!arguments.size.empty()) {
        const Vec2 size = ParseSizeOption(arguments.size);
        window.width = RoundToInt(size.x);
        window.height = RoundToInt(size.y);
    }
    return window;
}

int Run(int argc, char** argv) {
    WallClock::ReadZoneOnce();
    Arguments arguments;
    CLI::App parser("Nuvora, a screw-sorting puzzle.", "nuvora");
    parser.set_version_flag("--version", "Nuvora " NUVORA_VERSION);
    parser.add_option("--data-dir", arguments.dataDir, "Keep the save and the log here")->type_name("DIR");
    parser.add_option("--size", arguments.size, "The size of the window")->type_name("WxH");
    parser.add_flag("--editor", arguments.editor, "Open the level editor");
    parser.add_flag("--verbose", arguments.verbose, "Print the whole log, not only warnings and errors");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // CLI11 throws Success for the help and the version; exit prints the text and returns
        // zero. Real parse errors are not caught here and go on to main.
        return parser.exit(request);
    }
    Log::SetConsoleLevel(arguments.verbose ? LogLevel::Info : LogLevel::Warning);
    PlayInWindow(LaunchFor(arguments), WindowFor(arguments));
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace nuvora

// The handler belongs to the whole function body, so it also reports what is thrown while the game
// starts.
int main(int argc, char** argv) try { return nuvora::Run(argc, argv); } catch (const std::exception& error) {
    fmt::print(stderr, "nuvora: {}\n", error.what());
    return EXIT_FAILURE;
}
