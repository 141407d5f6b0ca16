// Abuse of the whole game.

#include <sys/resource.h>
#include <csignal>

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

}  // namespace
}  // namespace nuvora
