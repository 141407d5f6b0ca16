// Plays the shipped levels through real taps and physics, without drawing, and tells which it won.

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <map>
#include <span>
#include <thread>

#include "bot/bot.h"
#include "common/level_range.h"
#include "levels/campaign.h"

namespace nuvora {
namespace {

using Outcome = BotResult::Outcome;

/// Memory that the children share with us. It starts as zeros, so a child that dies leaves `Broken`.
std::span<BotResult> SharedResults(size_t count) {
    // Shared, since in a private mapping each child would write to its own copy. It must exist
    // before the first fork. A length of zero would fail, but ParseLevelRange gives at least one
    // number or throws.
    void* memory = mmap(nullptr, count * sizeof(BotResult), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("no memory can be shared");
    return {static_cast<BotResult*>(memory), count};
}

// Returns in the parent only. The child plays its level, writes the result into the shared memory
// and exits.
pid_t StartChild(int number, const BotOptions& options, BotResult& result) {
    // Text still in the buffers would be copied into the child and printed a second time when it
    // exits.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("no process can be started");
    if (child > 0) return child;
    // Written in one go at the end, so a child that dies while playing leaves all fields zero,
    // with no attempts and not marked hard.
    result = PlayLevel(number, options);
    // Returning instead would take the child into the loop of PlayAll, where it would start
    // children too.
    std::exit(EXIT_SUCCESS);
}

void PrintLine(int number, const BotResult& result, size_t done, size_t all) {
    // Indexed by the outcome, so the order must follow the enum: Broken, Lost, Won.
    constexpr const char* kWords[] = {"BROKEN", "LOST", "won"};
    const std::string loss =
        result.lastLoss == FailType::None ? "" : fmt::format("  last lost to {}", EnumName(result.lastLoss));
    fmt::print("[{:03}/{:03}] level {:3} {:4} {:6} attempts {}  taps {:3}  holder {}{}\n", done, all, number,
               result.hard ? "hard" : "", kWords[static_cast<int>(result.outcome)], result.attempts, result.taps,
               result.fullestHolder, loss);
}

/// The game's singletons can't be started afresh, so every level gets a process of its own.
std::span<BotResult> PlayAll(const std::vector<int>& numbers, const BotOptions& options, size_t jobs) {
    const std::span<BotResult> results = SharedResults(numbers.size());
    std::map<pid_t, size_t> running;
    // `next` is the first level not yet started and `done` counts those that ended. Levels end in
    // any order, but each result stays at the place of its number.
    for (size_t next = 0, done = 0; done < numbers.size();) {
        for (; next < numbers.size() && running.size() < jobs; ++next)
            running[StartChild(numbers[next], options, results[next])] = next;
        int status = 0;
        // Takes the entry out of the map, which frees a place for the next level. A pid that is
        // not in the map gives an empty handle.
        const auto ended = running.extract(wait(&status));
        if (!ended) continue;
        // A child killed by a signal or exiting with an error is broken even if it has written a
        // win, as when it crashes while shutting down.
        if (status != 0) results[ended.mapped()].outcome = Outcome::Broken;
        PrintLine(numbers[ended.mapped()], results[ended.mapped()], ++done, numbers.size());
    }
    return results;
}

void PrintTally(std::span<const BotResult> results, bool hard) {
    int levels = 0, won = 0, atOnce = 0;
    for (const BotResult& result : results) {
        // A level that broke before it was known to be hard is counted with the others.
        if (result.hard != hard) continue;
        ++levels;
        // The comparison adds one or zero.
        won += result.outcome == Outcome::Won;
        atOnce += result.outcome == Outcome::Won && result.attempts == 1;
    }
    if (levels > 0)
        fmt::print("{}: {} of {} won, {} at the first attempt\n", hard ? "hard" : "others", won, levels, atOnce);
}

}  // namespace
}  // namespace nuvora

// The try spans the whole function, so a bad range or a failed fork also ends in a message and a
// failing exit code.
int main(int argc, char** argv) try {
    using namespace nuvora;
    std::string range;
    BotOptions options;
    // The standard lets hardware_concurrency return 0 when the number is not known, and with no
    // jobs nothing would ever start.
    size_t jobs = std::max(1u, std::thread::hardware_concurrency());
    CLI::App parser("Lets a bot play Nuvora's levels; see docs/levels.md.");
    parser.add_option("--levels", range, "Only these, as A or A-B");
    parser.add_option("--seed", options.seed, "Decides the colourings and every other draw");
    parser.add_option("--attempts", options.attempts, "For each level; every loss costs a life")
        ->check(CLI::Range(1, 5));
    parser.add_option("--jobs", jobs, "Levels played at the same time")->check(CLI::PositiveNumber);
    parser.add_flag("--careless", options.careless, "Tap any free screw");
    parser.add_flag("--v3", options.v3, "Play with the box generator V3 instead of V2");
    CLI11_PARSE(parser, argc, argv);

    const std::span<const BotResult> results = PlayAll(ParseLevelRange(range, levels::kLevelCount), options, jobs);
    for (const bool hard : {false, true}) PrintTally(results, hard);
    const auto won = std::ranges::count(results, Outcome::Won, &BotResult::outcome);
    fmt::print("{} of {} levels won\n", won, results.size());
    // Succeeds only if every chosen level was won, so a script can rely on the exit code.
    return won == std::ssize(results) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
