// Abuses the real game for as long as it is told to.

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "stress/kill_run.h"
#include "stress/monkey_run.h"

int main(int argc, char** argv) try {
    using namespace nuvora;
    int64_t seed = 1, frames = 1'000'000;
    int count = 200;
    CLI::App parser("Abuses Nuvora; see docs/scripts.md.");
    // Subcommands copy the fallthrough setting when they are added, so it has to come first. It
    // lets --seed follow the subcommand, as in `script --seed 5`.
    parser.require_subcommand(1)->fallthrough()->add_option("--seed", seed, "The first seed");
    CLI::App* monkey = parser.add_subcommand("monkey", "Random taps over all screens, in a world that misbehaves");
    monkey->add_option("--frames", frames, "How long")->capture_default_str();
    CLI::App* kills = parser.add_subcommand("kills", "kill -9 at random moments of play");
    // A count of 200 makes 201 launches, since the last one is left alive to prove that the save
    // still works.
    kills->add_option("--count", count, "How often")->capture_default_str();
    parser.add_subcommand("script", "Print the monkey's script for a seed");
    CLI11_PARSE(parser, argc, argv);

    // A subcommand converts to true if it was given. Exactly one is required, so what remains
    // below is `script`.
    if (*monkey) return RunMonkey(seed, frames) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (*kills) return RunKills(seed, count) ? EXIT_SUCCESS : EXIT_FAILURE;
    fmt::print("{}", MonkeyScript(seed));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
