// The debug overlay's cheat panel, and the values that only it changes.

#include "board/data/game_data_controller.h"
#include "board/data/player_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "devtools/overlay/debugger.h"
#include "devtools/overlay/debugger_custom.h"
#include "drive/command.h"
#include "drive/sight.h"
#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/core/user_group_controller.h"

namespace nuvora {
namespace {

using DebuggerUtil::DebuggerCustom;

// Works the debug overlay's cheat panel as a person would, by taps and typing, and reads back
// values that the cheats change. The cheat command opens the panel if needed, scrolls to the
// labelled row, fills in its dropdown or input field and then presses its button or toggle. Each
// of these presses runs a registered hand command, so aiming and failures work as they do in a
// script.
Ref<DebuggerCustom> Panel() { return DebuggerUtil::Debugger::Instance()->GetNode().GetInChildren<DebuggerCustom>(); }

void ScrollTo(const Outline& line, const std::string& label) {
    ScrollView& rows = *Panel()->GetNode().GetInChildren<ScrollView>();
    const Ref<Node> row = rows.Content()->Find(label);
    if (!row) line.Fail("there is no such row");
    // Position 1 is the first row and 0 the last: of 11 rows, the one with index 5 gets 1 - 5 / 10
    // = 0.5.
    rows.SetVerticalPosition(1 - InverseLerp(0, rows.Content()->ChildCount() - 1, row->SiblingIndex()));
}

const Command kCheat("cheat", [](Session& session, const Outline& line) {
    const auto run = [&](std::string_view command, const std::string& word) {
        // A copy keeps the line's fields, so a `within` given to cheat applies to every tap inside
        // it.
        Outline step = line;
        step.words = {std::string(command), word};
        Command::All().at(step.words[0])(session, step);
    };
    const std::string& row = line.Word(1);
    // The entry button is tapped only while the panel is closed.
    if (Sight::Find("ViewObj").empty()) run("tap", "EntryBtn");
    run("tap", "CustomBtn");
    // Must come before the taps on the row, since a tap waits for a point that can be reached.
    ScrollTo(line, row);
    if (line.Field("choose")) {
        run("tap", row + "/Dropdown");
        run("tap", line.Get<std::string>("choose"));
    }
    if (line.words.size() > 2) {
        run("tap", row + "/InputField");
        // Selects the old text, so that typing replaces it instead of adding to it.
        run("key", "ctrl+a");
        run("type", line.Word(2));
    }
    // A row without a button is taken to have a toggle.
    run("tap", row + (Sight::Find(row + "/Btn").empty() ? "/Toggle" : "/Btn"));
});

GameDataController& Data() { return GameDataController::Instance(); }

const Probe kProbes[] = {
    {"combo-threshold", [] { return GamePlayController::DebugComboClickThreshold; }},
    {"combo-interval", [] { return GamePlayController::DebugComboMultiply; }},
    {"infinite-life", [] { return PlayerDataController::Instance().InfiniteEnergyTime(); }},
    {"debug-levels", [] { return Data().UseDebugLevel; }},
    {"jam-shadow", [] { return fmt::format("{};{}", Data().JamShadowOffset.x, Data().JamShadowOffset.y); }},
    {"jam-colors", [] { return fmt::format("{}", fmt::join(GameDataController::LayerColors, ";")); }},
    {"user-group", [] { return UserGroupController::Instance().UserGroup(); }},
    {"uses-v3", [] { return RemoteConfigCache::Live().misc_config.use_v3; }},
    {"ticker-line", [] { return Panel()->ChosenTickerLine(); }},
    {"quitting", Engine::QuitRequested},
};

}  // namespace
}  // namespace nuvora
