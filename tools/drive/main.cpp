// Plays the real game from a script, with no display and on a stepped clock.

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <iostream>
#include <iterator>

#include "app/size_option.h"
#include "drive/script.h"
#include "packer/pack.h"

// The try spans the whole body, so an exception from reading the size, the script or the folders
// ends as one message and a failing exit code.
int main(int argc, char** argv) try {
    using namespace nuvora;
    std::string script, size;
    SessionOptions options;
    CLI::App parser("Plays Nuvora from a script; see docs/scripts.md.");
    parser.add_option("script", script, "The script, or - for standard input")->required();
    parser.add_option("--data-dir", options.dataDir, "Play on this data folder instead of a fresh one");
    parser.add_option("--shots", options.shotsDir, "The folder for screenshots");
    parser.add_option("--size", size, "The screen, as WxH");
    parser.add_option("--locale", options.locale, "The locale of the device, such as de_DE");
    parser.add_flag("--notch", options.notch, "Leave room for a notch and a gesture bar");
    parser.add_flag("--log", options.showLog, "Print the game's log");
    // The macro returns from main by itself on a bad command line or a call for help, so a script
    // has been named once the lines below run.
    CLI11_PARSE(parser, argc, argv);

    // With no size given, the default screen of the options stays.
    if (!size.empty()) options.screen = ParseSizeOption(size);
    // Standard input is read to its end before the first command runs.
    const std::string text = script == "-" ? std::string(std::istreambuf_iterator(std::cin), {}) : ReadSource(script);
    return RunScript(text, script, options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
