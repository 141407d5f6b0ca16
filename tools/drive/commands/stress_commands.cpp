// Abuse of the whole game.

#include <sys/resource.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "drive/command.h"
#include "drive/roamer.h"
#include "platform/time.h"

namespace nuvora {
namespace {

const Command kRoam("roam", [](Session& session, const Outline& line) {
    // What the game rightly reports while its server is down or answers nonsense.
    for (const char* error :
         {"mail upload failure", "mail get failure", "The reply has no code", "The remote version list can't be read"})
        session.circumstances.allowedErrors.push_back(error);
    const int64_t seed = line.Get("seed", session.circumstances.seed);
    Roamer roamer(session, seed);
    try {
        for (const int end = Time::Frame() + line.Get("frames", 3000); Time::Frame() < end;) roamer.PlayOrDisturb();
    } catch (const std::exception& error) {
        line.Fail(fmt::format("{} (roaming with seed {})", error.what(), seed));
    }
    fmt::print("roamed: {}\n", fmt::join(roamer.Visited(), " "));
});

const Command kFindLevel("find-level", [](Session& session, const Outline& line) {
    if (!Roamer(session, session.circumstances.seed).FindLevel()) line.Fail("no taps lead from here to a level");
});

// With no room for files, every write fails as it does on a full disk.
const Command kDisk("disk", [](Session&, const Outline& line) {
    if (line.Word(1) != "full" && line.Word(1) != "free") line.Fail("expected full or free");
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = line.Word(1) == "full" ? 0 : limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
});

// Holds the game still, between two frames, until another program makes the file: a test changes the disk under the
// running game at this moment.
const Command kAwaitFile("await-file", [](Session&, const Outline& line) {
    const std::filesystem::path file = line.Word(1);
    fmt::print("awaiting {}\n", file.string());
    std::fflush(stdout);
    // The game's clocks stand still between frames, so this one is the machine's.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(line.Get("within", 60.0));
    while (!std::filesystem::exists(file)) {
        if (std::chrono::steady_clock::now() > until) line.Fail("no one made " + file.string());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
});

}  // namespace
}  // namespace nuvora
