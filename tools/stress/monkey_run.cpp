/*
 * Writes random play scripts from seeds and runs them until enough frames are counted. One
 * generator makes every choice in a script, so the order of the draws matters: adding or moving
 * one changes what a known seed plays. A failed script does not stop the run, which goes on to the
 * next seed and reports the total at the end.
 */
#include "stress/monkey_run.h"

#include <fmt/core.h>

#include "drive/script.h"
#include "platform/random.h"

namespace nuvora {
namespace {

constexpr int kLaunches = 4;
constexpr int kFramesPerLaunch = 5000;

constexpr const char* kPlayers[] = {
    "",
    "level=4 guides=new",
    "level=12 coins=300",
    "level=17 coins=5000 interstitials=20",
    "level=25 coins=20000 holes=9 hammers=9 magnets=9",
    "level=28 coins=0",
    "level=198 coins=3000",
    "level=60 coins=900 hammers=3",
};
constexpr const char* kAbsences[] = {"seconds=5", "minutes=40", "hours=9", "days=1", "days=3", "days=9", "hours=-30"};

}  // namespace

std::string MonkeyScript(int64_t seed) {
    RandomGenerator dice(seed);
    const auto oneOf = [&](const auto& list) { return list[dice.Next(static_cast<int>(std::size(list)))]; };
    // Start seeds lie as far apart as there are launches: 5 gives 20, and 6 gives 24.
    std::string script = fmt::format("start seed={} events=on {}\n", seed * kLaunches, oneOf(kPlayers));
    for (int launch = 1; launch <= kLaunches; ++launch) {
        if (dice.Next(3) == 0) script += "mail title=Hi content=Gift rewards=[{rewardItem=1 count=70}]\n";
        if (dice.Next(5) == 0) script += fmt::format("count-lives {}\n", dice.Next(3));
        script += fmt::format("roam frames={}\n", kFramesPerLaunch);
        // The others are cut off wherever they are.
        if (launch == kLaunches || dice.Next(2) == 0) script += "find-level\n";
        // Four launches need only three relaunches, and the script thus always ends with
        // find-level.
        if (launch == kLaunches) break;
        // Drawn in a statement of its own, because the order in which arguments are evaluated is
        // not fixed and the script must follow from the seed.
        const bool kill = dice.Next(2) == 0;
        script += fmt::format("relaunch {} kill={}\n", oneOf(kAbsences), kill);
    }
    return script;
}

bool RunMonkey(int64_t firstSeed, int64_t frames) {
    int failures = 0;
    int64_t seed = firstSeed;
    // Each script counts as 20,000 frames, even if it fails early. The total is rounded up to
    // whole scripts: 30,000 frames play two seeds.
    for (int64_t done = 0; done < frames; done += kLaunches * kFramesPerLaunch, ++seed) {
        if (RunScript(MonkeyScript(seed), "monkey", {})) continue;
        fmt::print(stderr, "FAILED with seed {0}; `./run stress script --seed {0}` prints its script\n", seed);
        ++failures;
    }
    fmt::print("{} of the seeds {} to {} failed\n", failures, firstSeed, seed - 1);
    return failures == 0;
}

}  // namespace nuvora
