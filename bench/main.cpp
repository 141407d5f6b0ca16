// Measures the release build against a reference program run beside it, and prints a table. Needs a display.

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>

#include "app/application.h"
#include "base/json.h"
#include "base/strings.h"
#include "drive/script.h"
#include "figures.h"
#include "packer/pack.h"
#include "results.h"

namespace nuvora {
namespace {

namespace fs = std::filesystem;

// The median of five is the third smallest: Percentile(50) takes index (5 - 1) * 50 / 100 = 2, so
// one odd launch hardly moves it.
constexpr int kLaunches = 5;
constexpr double kPopupGoal = 8;
/// Of a processor's time, while nothing on the screen moves.
constexpr double kRestGoal = 1;

// One line of the table. The goal is a ceiling, and a measured value equal to it still meets it.
struct Row {
    std::string what;
    double measured = 0;
    double goal = 0;
    std::string unit;
    NV_RECORD(Row, what, measured, goal, unit)
};

fs::path ProgramFolder() { return Application::ContentFolder().parent_path(); }

/// Runs a command. Records the milliseconds until it first prints `marker`, and returns what it prints last.
std::string Launch(const std::string& command, std::string_view marker, Timings& starts) {
    std::FILE* output = nullptr;
    char line[512] = "";
    // popen is inside the timed work, so starting the shell and the program counts. If the marker
    // never comes, the time runs until the output ends.
    starts.Time([&] {
        output = popen(command.c_str(), "r");
        while (std::fgets(line, sizeof line, output) && !Contains(line, marker)) continue;
    });
    while (std::fgets(line, sizeof line, output)) continue;
    // The loop above has read to the end of the output. fgets leaves the buffer alone when nothing
    // more comes, so `line` still holds what was read last.
    pclose(output);
    return line;
}

void MeasurePrograms() {
    // The commands below put $NUVORA_BIN in double quotes, so the shell expands it and a folder
    // with spaces stays one word.
    setenv("NUVORA_BIN", ProgramFolder().c_str(), 1);
    // The reference's own figures are the medians of its launches, as one launch's frame may be a fifth off another's.
    Timings reference, game, referenceFrames, referenceMemory;
    for (int i = 0; i < kLaunches; ++i) {
        const std::string figures = Launch("\"$NUVORA_BIN/nuvora-reference\"", "shown", reference);
        // The reference ends with a line such as "4.2 85.0": its median frame in milliseconds,
        // then its peak memory. A word that doesn't parse adds nothing to the medians.
        const std::vector<std::string> words = Split(figures, ' ');
        if (const auto frame = ParseDouble(words.front())) referenceFrames.Add(*frame);
        if (const auto memory = ParseDouble(words.back())) referenceMemory.Add(*memory);
        // timeout stops the game after two seconds, which lets Launch reach the end of the output.
        // Only the start time is used.
        Launch("timeout 2 \"$NUVORA_BIN/nuvora\" --verbose --size 540x960 --data-dir \"$NUVORA_BIN/bench-data\" 2>&1",
               "first frame", game);
    }
    // The launches share this data folder; it goes after the last of them, so that the next run
    // begins without it.
    fs::remove_all(ProgramFolder() / "bench-data");
    Results::Record("reference-frame", referenceFrames.Percentile(50));
    Results::Record("reference-memory", referenceMemory.Percentile(50));
    Results::Record("reference-start", reference.Percentile(50));
    Results::Record("start", game.Percentile(50));

    // Megabytes are 1,000,000 bytes here: a program of 12,000,000 bytes with content of 20,500,000
    // gives 32.5.
    double bytes = fs::file_size(ProgramFolder() / "nuvora");
    for (const fs::path& file : SourceFiles(Application::ContentFolder())) bytes += fs::file_size(file);
    Results::Record("size", bytes / 1e6);
}

bool MeasureScripts(const std::string& only) {
    const SessionOptions options{.screen = {540, 960}};
    bool passed = true;
    for (const fs::path& script : SourceFiles(NUVORA_SOURCE_DIR "/bench", ".play")) {
        if (!only.empty() && script.stem() != only) continue;
        // Progress goes to stderr, which leaves stdout to the table or the JSON.
        fmt::print(stderr, "{}\n", script.stem().string());
        // &= doesn't short-circuit, so the scripts after a failed one still run and record.
        passed &= RunScript(ReadSource(script), script.string(), options);
    }
    if (!only.empty()) return passed;
    // The gallery opens every popup.
    for (const fs::path& script : SourceFiles(NUVORA_SOURCE_DIR "/tools/gallery", ".play")) {
        passed &= RunScript("watch-popups\n" + ReadSource(script), script.string(), {});
    }
    return passed;
}

std::vector<Row> Tabulate(const std::map<std::string, double>& figures) {
    // A figure that wasn't recorded is NaN, and so is what is computed from it. Its row still
    // appears, and Print marks it as missed because a comparison with NaN is false.
    const auto figure = [&](const std::string& name) { return figures.contains(name) ? figures.at(name) : NAN; };
    std::pair<double, std::string> slowest;
    for (const auto& [name, ms] : figures) {
        // Pairs compare by time first, then by name. From popup:A at 6 ms and popup:B at 9 ms,
        // `slowest` ends as 9 and B.
        if (name.starts_with("popup:")) slowest = std::max(slowest, {ms, name.substr(name.find(':') + 1)});
    }
    for (const auto& [name, ms] : figures) {
        if (name.starts_with("popup:") && ms > kPopupGoal) fmt::print(stderr, "{} takes {:.1f} ms\n", name, ms);
    }
    // A quarter above the reference: 4 ms there allows 5 ms here.
    const double frameGoal = 1.25 * figure("reference-frame");
    return {
        {"a whole frame, busiest level, to the reference frame",
         figure("frame-level") / figure("frame-level-reference"), 1, "x"},
        {"a whole frame, home screen", figure("frame-home"), frameGoal, "ms"},
        {"a whole frame, leaderboard", figure("frame-leaderboard"), frameGoal, "ms"},
        {"a frame's work without rasterising, busiest level, 99th percentile", figure("work"), 0.5, "ms"},
        {"choosing a box, largest level, V2, 99th percentile", figure("box-v2"), 0.2, "ms"},
        {"choosing a box, largest level, V3, 99th percentile", figure("box-v3"), 0.2, "ms"},
        {"choosing a box, slowest, with a board made to be slow", figure("box-slowest"), 2, "ms"},
        {"a frame's work, slowest, with planks heaped as high as a level may", figure("settling-heaped"), 1000 / 60.0,
         "ms"},
        {"building the largest level", figure("build"), 30, "ms"},
        {"opening the slowest popup, " + slowest.second, slowest.first, kPopupGoal, "ms"},
        {"process start to first frame, to the reference program", figure("start") / figure("reference-start"), 1.5,
         "x"},
        {"peak memory at home after 20 levels, above the reference program",
         figure("memory-20") - figure("reference-memory"), 60, "MB"},
        {"peak memory after 200 levels", figure("memory-200"), 1.05 * figure("memory-20"), "MB"},
        {"memory held at home after 200 levels", figure("memory-200-held"), 1.05 * figure("memory-20-held"), "MB"},
        {"processor time of a second at rest, home screen", figure("rest-home"), kRestGoal, "cores"},
        {"processor time of a second at rest, busiest level", figure("rest-level"), kRestGoal, "cores"},
        {"installed size", figure("size"), 40, "MB"},
    };
}

void Print(const std::vector<Row>& rows) {
    fmt::print("{:<68}{:>10}{:>10}\n", "", "measured", "goal");
    for (const Row& row : rows) {
        fmt::print("{:<68}{:>10.2f}{:>10.2f} {}{}\n", row.what, row.measured, row.goal, row.unit,
                   row.measured <= row.goal ? "" : "  missed");
    }
}

}  // namespace
}  // namespace nuvora

int main(int argc, char** argv) {
    using namespace nuvora;
    bool asJson = false;
    std::string only;
    CLI::App parser("Measures Nuvora's speed and memory.");
    parser.add_flag("--json", asJson, "Print JSON instead of a table");
    parser.add_option("--only", only, "Play only this script of the benchmark's, and start no programs");
    CLI11_PARSE(parser, argc, argv);

    // This has to come before anything records, as Record writes to the file that Open makes.
    Results::Open();
    if (only.empty()) MeasurePrograms();
    const bool complete = MeasureScripts(only);
    const std::vector<Row> rows = Tabulate(Results::Read());
    asJson ? fmt::print("{}\n", ToJsonText(rows, 2)) : Print(rows);
    // The exit code tells whether the scripts passed; a missed goal doesn't change it.
    return complete ? EXIT_SUCCESS : EXIT_FAILURE;
}
