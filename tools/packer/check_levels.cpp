/*
 * Checks level files one by one, then the list that puts them in order. A level's verdict is a
 * text, empty when nothing is wrong, and is looked up in the pack's cache before the work is done;
 * the list is checked afresh each time.
 */
#include "packer/check_levels.h"

#include <fmt/format.h>

#include "base/json.h"
#include "base/strings.h"
#include "board/data/level_config.h"
#include "devtools/editor/level_data_controller.h"
#include "devtools/editor/level_warning.h"
#include "levels/level_rules.h"
#include "levels/plank_library.h"
#include "packer/pack.h"
#include "shell/guides/guide_id.h"

namespace nuvora {
namespace {

namespace fs = std::filesystem;

/// Verdicts are cached; raise this with every change to the rules.
constexpr int kRulesVersion = 1;

// Stops at the first stage that objects: name, rules, then the editor's check. The editor is a
// single shared instance, so the file must be loaded into it just before its warning is read. A
// runtime error, such as one thrown while parsing, becomes the verdict too.
std::string FindMistakes(const fs::path& file, const levels::PlankLibrary& library) try {
    const auto level = ParseJson<LevelModel>(ReadSource(file));
    if (level.level_name != file.stem()) return "level_name is not the name of the file";
    if (const auto broken = levels::FindBrokenRules(level, library); !broken.empty()) return Join(broken, "; ");
    auto& editor = NuvoraEditor::LevelDataController::Instance();
    editor.LoadLevelFile(file);
    return NuvoraEditor::GetLevelCheckWarning(editor);
} catch (const std::runtime_error& error) {
    return error.what();
}

void CheckList(const fs::path& sources, Pack& pack) {
    const fs::path file = sources / "configs/LevelConfig_DoubleBox.asset";
    int number = 0;
    for (const LevelConfigModel& row : ParseJson<GameData::LevelConfig>(ReadSource(file)).LevelConfigs) {
        const int line = ++number + 1;
        if (row.Id != number) pack.Fail(file, line, fmt::format("row {} has the id {}", number, row.Id));
        if (!fs::exists(sources / "levels" / (row.LevelName + ".json")))
            pack.Fail(file, line, "there is no level " + row.LevelName);
        if (!row.UnlockType.empty() && !ParseEnum<GuideId>(row.UnlockType))
            pack.Fail(file, line, "unknown unlock " + row.UnlockType);
    }
}

}  // namespace

void CheckLevels(const fs::path& sources, Pack& pack) {
    const levels::PlankLibrary library(sources / "planks.txt");
    const size_t catalogue = std::hash<std::string>()(ReadSource(sources / "planks.txt"));
    for (const fs::path& file : SourceFiles(sources / "levels", ".json")) {
        // The key holds what the verdict depends on. The file's name belongs in it because a copy
        // under another name has the same text but breaks the name rule, and the hash makes a
        // change to the planks void old verdicts.
        const std::string key =
            fmt::format("level {} {} {} {}", kRulesVersion, catalogue, file.stem().string(), ReadSource(file));
        const std::string mistakes = pack.Cached(key, [&] { return FindMistakes(file, library); });
        if (!mistakes.empty()) pack.Fail(file, 1, mistakes);
    }
    CheckList(sources, pack);
}

}  // namespace nuvora
