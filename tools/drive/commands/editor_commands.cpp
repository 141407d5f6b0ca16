// The level editor's model, as its file would hold it.

#include <fmt/format.h>

#include "base/json.h"
#include "devtools/editor/level_data_controller.h"
#include "drive/command.h"
#include "foundation/resources/resource_load_helper.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "platform/window.h"

namespace nuvora {
namespace {

using NuvoraEditor::LevelDataController;

// Fetched anew on each call, so a probe sees the level that is open at that moment. There must be
// one.
const LevelModel& Edited() { return *LevelDataController::Instance().CurrentLevel(); }

/// As in "0 1 | 2 | ": the ids of each layer's planks, bottom first.
std::string PlanksByLayer() {
    // A layer without planks still adds its empty text, so the bars keep count of the layers: "0 1
    // | 2 | " has three, the last one empty.
    std::vector<std::string> layers;
    for (const LayerModel& layer : Edited().layer_list) {
        std::vector<int> ids;
        for (const JamPtr& jam : layer.jam_list) ids.push_back(jam->id);
        layers.push_back(fmt::to_string(fmt::join(ids, " ")));
    }
    return fmt::to_string(fmt::join(layers, " | "));
}

/// As in "0 0 -1": the planks that the current layer's screws pin.
std::string Links() {
    // Covers the current layer only, in the order its screws are stored. A -1 stands for a screw
    // that pins no plank.
    std::vector<int> links;
    for (const ScrewPtr& screw : LevelDataController::Instance().CurrentLayer()->screw_list)
        links.push_back(screw->connect_jam_id);
    return fmt::to_string(fmt::join(links, " "));
}

/// As in "0 0 | 4": the colours in each box.
std::string Boxes() {
    // One group for each stage, in the level's order.
    std::vector<std::string> boxes;
    for (const StageModel& stage : Edited().stage_list) {
        std::vector<int> colours;
        for (const ScrewPtr& screw : stage.screw_list) colours.push_back(screw->screw_id);
        boxes.push_back(fmt::to_string(fmt::join(colours, " ")));
    }
    return fmt::to_string(fmt::join(boxes, " | "));
}

// Compares text, not meaning, so even a difference in spacing counts as unsaved. The file is found
// by the level's present name: after a rename this looks at the file of the new name.
bool MatchesFile() {
    return Files::Read(LevelDataController::LevelFolder() / (Edited().level_name + ".json")) == ToJsonText(Edited());
}

// Width first, then height. The step lets the game meet the new size before the next line runs.
const Command kResize("resize", [](Session& session, const Outline& line) {
    Screen::SetSize(RoundToInt(NumberAt(line, 1)), RoundToInt(NumberAt(line, 2)));
    session.Step();
});

// Writes the game's own level, text unchanged, into the editor's folder under the same name and
// replaces a file that is there. The level open in the editor is not touched.
const Command kCopyLevel("copy-level", [](Session&, const Outline& line) {
    const Asset<TextAsset> level = ResourceLoadHelper::LoadLevel(line.Word(1));
    if (!level) line.Fail("no level " + line.Word(1));
    Files::Write(LevelDataController::LevelFolder() / (line.Word(1) + ".json"), level->text);
});

// Values are computed when a script asks, not when they are registered. `screen-size` reads like
// "1080x1920".
const Probe kProbes[] = {
    {"edited", [] { return ToJsonText(Edited()); }},
    {"edited-planks", PlanksByLayer},
    {"edited-links", Links},
    {"edited-boxes", Boxes},
    {"edited-is-saved", MatchesFile},
    {"clipboard", Window::Clipboard},
    {"screen-size", [] { return fmt::format("{}x{}", Screen::Width(), Screen::Height()); }},
};

}  // namespace
}  // namespace nuvora
