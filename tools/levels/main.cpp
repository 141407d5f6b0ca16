// Makes the shipped levels and their list, or draws them on a contact sheet.

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "base/json.h"
#include "common/level_range.h"
#include "common/parallel.h"
#include "levels/campaign.h"
#include "levels/level_maker.h"
#include "levels/level_sheet.h"
#include "levels/picture_book.h"
#include "levels/plank_library.h"
#include "packer/pack.h"
#include "platform/files.h"

namespace nuvora::levels {
namespace {

namespace fs = std::filesystem;

// MakeLevel takes level_name from the same plan, so a file and the level inside it share their
// name.
fs::path FileOf(const fs::path& root, int number) {
    return root / "content/levels" / (LevelPlan::Of(number).Name() + ".json");
}

/// A row to a line, so that a change to one level is a change to one line.
void WriteList(const fs::path& root) {
    std::vector<std::string> rows;
    // The list covers the whole campaign, whichever levels were asked for.
    for (int number = 1; number <= kLevelCount; ++number) rows.push_back(ToJsonText(LevelPlan::Of(number).Row()));
    Files::Write(root / "content/configs/LevelConfig_DoubleBox.asset",
                 fmt::format("{{\"RealLevelCount\":{},\"LevelConfigs\":[\n{}\n]}}\n", kLevelCount, Join(rows, ",\n")));
}

// The tasks can run in any order: each writes the file of its own number, MakeLevel seeds a
// generator of its own from that number, and the book and library are shared as constants.
void Make(const fs::path& root, const std::vector<int>& numbers, const PlankLibrary& library) {
    const PictureBook book = PictureBook::Read(root / "tools/levels/pictures.txt", library);
    InParallel(numbers.size(), [&](size_t i) {
        Files::Write(FileOf(root, numbers[i]), ToJsonText(MakeLevel(numbers[i], book, library)));
    });
    WriteList(root);
}

// Reads the levels back from their files, so the sheet shows edits made by hand as well.
void Draw(const fs::path& root, const std::vector<int>& numbers, const PlankLibrary& library, const fs::path& sheet,
          int cellSize) {
    std::vector<LevelModel> levels;
    for (const int number : numbers) levels.push_back(ParseJson<LevelModel>(ReadSource(FileOf(root, number))));
    Files::Write(sheet, DrawLevelSheet(levels, library, cellSize).ToPng());
}

}  // namespace
}  // namespace nuvora::levels

// The try block is the whole function body, so an exception from any step below ends as one line
// on stderr and a failing exit code.
int main(int argc, char** argv) try {
    using namespace nuvora::levels;
    std::string root = ".", range, sheet;
    bool make = false;
    int cellSize = 240;
    CLI::App parser("Makes Nuvora's levels, or draws them; see docs/levels.md.");
    // Without an argument, require_option asks for at least one option of the group; both may be
    // given.
    CLI::App& tasks = *parser.add_option_group("Tasks")->require_option();
    tasks.add_flag("--make", make, "Write the level files and the level list anew, over any edits");
    tasks.add_option("--sheet", sheet, "Draw the level files into this PNG");
    parser.add_option("--levels", range, "Only these, as A or A-B");
    parser.add_option("--cell", cellSize, "Pixels for each level on the sheet")->check(CLI::Range(32, 1080));
    parser.add_option("--root", root, "The repository");
    // On bad arguments or a call for help, this macro prints the message and returns from main.
    CLI11_PARSE(parser, argc, argv);

    const PlankLibrary library(root + "/content/planks.txt");
    const std::vector<int> numbers = nuvora::ParseLevelRange(range, kLevelCount);
    // Making comes before drawing, so a run with both tasks draws the files it has just written.
    if (make) Make(root, numbers, library);
    if (!sheet.empty()) Draw(root, numbers, library, sheet, cellSize);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
