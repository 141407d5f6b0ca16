/*
 * Launches the game in a child process and judges it by how that process ends and by the files it
 * leaves. The child enters the sandbox, starts its watchdog and only then plays, so that loading
 * is watched too. The parent looks through the sandbox once the child is done.
 */
#include "fuzz/trial.h"

#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>
#include <csignal>

#include "drive/script.h"
#include "packer/pack.h"
#include "platform/log.h"

namespace nuvora {
namespace {

namespace fs = std::filesystem;

#ifdef __SANITIZE_ADDRESS__
constexpr long kMostCpuSeconds = 90;
#else
constexpr long kMostCpuSeconds = 20;
#endif
// As Linux counts it in ru_maxrss, so about 1.5 GB.
constexpr long kMostKilobytes = 1'500'000;
/// For a game that waits instead of spinning.
constexpr unsigned kMostRealSeconds = 240;

// Runs as a signal handler, possibly in the middle of an allocation, hence write and abort instead
// of formatted printing. The memory figure is the peak so far, not the present use.
void CheckAppetite(int) {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    if (usage.ru_utime.tv_sec < kMostCpuSeconds && usage.ru_maxrss < kMostKilobytes) return;
    constexpr char kComplaint[] = "FAILED: the game hangs or eats memory\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, kComplaint, sizeof kComplaint - 1);
    std::abort();
}

void StartWatchdog() {
    constexpr timeval kInterval{.tv_usec = 100'000};
    constexpr itimerval kTimer{kInterval, kInterval};
    std::signal(SIGVTALRM, CheckAppetite);
    // This timer advances only while the process itself computes, every 0.1 seconds of it. A game
    // that sleeps would not be checked, so the alarm below ends it by real time.
    setitimer(ITIMER_VIRTUAL, &kTimer, nullptr);
    alarm(kMostRealSeconds);
}

bool Play(const fs::path& dataFolder, const std::function<void(Session&)>& play) {
    std::string fault;
    // Catches exceptions that the engine logs and swallows. The first one is kept, as later ones
    // may be its consequences.
    Log::AddListener([&fault](const LogEntry& entry) {
        if (entry.level == LogLevel::Exception && fault.empty()) fault = "an exception: " + entry.message;
    });
    try {
        Session session({.dataDir = dataFolder});
        session.circumstances.allowedErrors = {""};
        play(session);
        // Within the try, so that a failure while quitting counts as well.
        session.Quit();
    } catch (const std::exception& error) {
        if (fault.empty()) fault = error.what();
    }
    if (!fault.empty()) fmt::print(stderr, "FAILED: {}\n", fault);
    return fault.empty();
}

bool StayedInside(const fs::path& sandbox) {
    for (const fs::path& file : SourceFiles(sandbox)) {
        // The empty part adds a closing separator. Without it a sibling such as home/data2 would
        // pass as the data folder.
        if (file.string().starts_with((DataFolderOf(sandbox) / "").string())) continue;
        fmt::print(stderr, "FAILED: {} was written\n", file.string());
        return false;
    }
    return true;
}

}  // namespace

fs::path DataFolderOf(const fs::path& sandbox) { return sandbox / "home" / "data"; }

bool Survives(const fs::path& sandbox, const std::function<void(Session&)>& play) {
    fs::create_directories(DataFolderOf(sandbox));
    const bool played = RunInChildProcess([&] {
        // Files written by a relative path now land where StayedInside looks. The sandbox has to
        // be an absolute path, since the data folder is resolved after this change.
        fs::current_path(sandbox);
        StartWatchdog();
        return Play(DataFolderOf(sandbox), play);
    });
    return played && StayedInside(sandbox);
}

}  // namespace nuvora
