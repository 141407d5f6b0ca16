/*
 * Runs a script as a chain of child processes, cut before each relaunch line. RunScript settles
 * the data folder and RunLaunches makes one child for each stretch of lines. In the child,
 * RunLaunch reads the note left in that folder, runs its lines and has HandOver write the note
 * anew. Memory is not shared between launches, so whatever must last has to be in the folder. The
 * first stretch to fail ends the script.
 */
#include "drive/script.h"

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>

#include "base/strings.h"
#include "drive/command.h"
#include "drive/sight.h"
#include "platform/files.h"
#include "platform/wall_clock.h"

namespace nuvora {
namespace {

namespace fs = std::filesystem;

bool IsRelaunch(const Outline& line) { return line.Word(0) == "relaunch"; }

fs::path HandoverFile(const SessionOptions& options) { return options.dataDir / "circumstances.json"; }

void RunLine(Session& session, const Outline& line) {
    const auto command = Command::All().find(line.Word(0));
    if (command == Command::All().end()) line.Fail("unknown command " + line.Word(0));
    try {
        command->second(session, line);
    } catch (const ContentError&) {
        // This error goes on unchanged; any other is reported through the line that was running.
        throw;
    } catch (const std::exception& error) {
        line.Fail(error.what());
    }
}

/// Ends a launch in the way that the next line asks for, and leaves a note for the next launch.
void HandOver(Session& session, const Outline* next) {
    // A session that never launched keeps the time it was given.
    if (session.Launched()) session.circumstances.nowMs = WallClock::NowMs();
    try {
        Files::Write(HandoverFile(session.Options()), ToJsonText(session.circumstances));
    } catch (const std::runtime_error&) {
        if (next) throw;  // The last launch may end on a full disk; only a next one needs the note.
    }
    if (next && next->Get<bool>("kill")) {
        // _Exit flushes no streams and runs no destructors or exit handlers, so the output is
        // flushed by hand while the game gets no chance to save. The code is success because the
        // script asked for this end.
        std::fflush(nullptr);
        std::_Exit(EXIT_SUCCESS);
    }
    session.Quit();
}

bool RunLaunch(std::span<const Outline> lines, const Outline* next, const SessionOptions& options) {
    Session session(options);
    try {
        if (const auto note = Files::Read(HandoverFile(options)))
            session.circumstances = ParseJson<Circumstances>(*note);
        for (const Outline& line : lines) RunLine(session, line);
        HandOver(session, next);
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "FAILED {}\n", error.what());
        if (session.Launched()) fmt::print(stderr, "On the screen:\n{}", Sight::Describe());
        return false;
    }
}

bool RunLaunches(const std::vector<Outline>& lines, const SessionOptions& options) {
    for (auto first = lines.begin(); first != lines.end();) {
        // The search starts one further on, as a later stretch begins with its own relaunch line
        // and would otherwise be empty for ever. The lines a, relaunch, b give the stretches a and
        // relaunch, b.
        const auto last = std::find_if(first + 1, lines.end(), IsRelaunch);
        const Outline* next = last == lines.end() ? nullptr : &*last;
        if (!RunInChildProcess([&] { return RunLaunch({first, last}, next, options); })) return false;
        first = last;
    }
    return true;
}

}  // namespace

fs::path MakeTemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "nuvora-drive-XXXXXX";
    // mkdtemp writes the real name over the X's, so the pattern holds the path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder can be made");
    return pattern;
}

void RunCommand(Session& session, std::string_view line) { RunLine(session, Outline::Parse(line, "command").at(0)); }

int ChildProcessStatus(const std::function<bool()>& work) {
    // Text still in the buffers would be copied by the fork and printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    // The child ends here and never returns into the caller's code.
    if (child == 0) std::exit(work() ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) throw std::runtime_error("no process can be started");
    return status;
}

bool RunInChildProcess(const std::function<bool()>& work) {
    const int status = ChildProcessStatus(work);
    if (WIFSIGNALED(status)) fmt::print(stderr, "FAILED: the game died ({})\n", strsignal(WTERMSIG(status)));
    // Zero means a normal exit with code zero, so death by a signal fails too.
    return status == 0;
}

bool RunScript(std::string_view text, std::string_view file, SessionOptions options) {
    const std::vector<Outline> lines = Outline::Parse(text, file);
    const bool temporary = options.dataDir.empty();
    if (temporary) options.dataDir = MakeTemporaryFolder();
    // A note from an earlier run in the same folder would otherwise set the circumstances of the
    // first launch.
    Files::Delete(HandoverFile(options));
    const bool passed = RunLaunches(lines, options);
    if (temporary) fs::remove_all(options.dataDir);
    return passed;
}

}  // namespace nuvora
