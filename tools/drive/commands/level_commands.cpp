// The player's save, and playing a level.

#include "base/json.h"
#include "board/data/game_data_controller.h"
#include "board/data/player_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "board/state/game_state.h"
#include "board/world/game_world.h"
#include "board/world/screw_item.h"
#include "drive/board_hand.h"
#include "drive/command.h"
#include "foundation/core/save_data_helper.h"
#include "liveops/framework/saved_activity_record.h"
#include "liveops/framework/user_activity_data.h"
#include "platform/files.h"
#include "shell/guides/guide_id.h"

namespace nuvora {
namespace {

// Prepares the player's save before a level and then plays the level, by choosing screws, tapping
// given ones or ending it outright. Preparations load the saved record, change it and store it
// again, while the probes and commands work on the running controllers. Commands that play to an
// outcome wait for the level to be ongoing, let a BoardHand take screws and then wait for the
// expected status. Custom boards are read from files beside the script.
GamePlayController& Driver() { return GamePlayController::Instance(); }
GameState& State() { return Driver().CurrentGameState(); }
PlayerDataController& Player() { return PlayerDataController::Instance(); }

/// A prepared player has been through the guides, unless the script says `guides=new`.
void PrepareGuides(const Outline& line) {
    // Leaves the save as it is; guides already recorded as shown are not taken back.
    if (line.Get<std::string>("guides", "seen") == "new") return;
    using enum GuideId;
    SaveDataHelper::Save("HasShownGuideIds", std::vector{FirstLevelGuide, UnlockHole, UnlockHammer, UnlockBox}, false);
    SaveDataHelper::StoreData();
}

const Preparation kGuides("guides", PrepareGuides);

/// Unless the script has said `events=on`, no live event interrupts a prepared player: all periods count as closed.
void PrepareEvents(const Outline& line) {
    // Without an events field an existing record is kept, so progress in live events survives when
    // a later launch sets the level again. With the field, whatever its value, the record is
    // written anew.
    if (!line.Field("events") && SaveDataHelper::KeyExists("UserOpenedActivities", kActivitySaveFile)) return;
    UserActivityData registry;
    // For "on" the registry is saved empty. Otherwise each listed activity gets the largest
    // possible last-opened value, which no later period can exceed.
    if (line.Get<std::string>("events", "off") != "on") {
        using enum TypeOfActivity;
        for (const TypeOfActivity type : {WinStreak, TokenLeaderboard, Pinata})
            registry.lastOpenedActivities[type] = INT64_MAX;
    }
    registry.Save();
    SaveDataHelper::StoreData();
}

const Preparation kEvents("events", PrepareEvents);

Preparation PlayerField(const std::string& field, void (*set)(PlayerModel&, int)) {
    // `field` is captured by copy because the lambda outlives this call and the argument may be a
    // temporary string.
    return Preparation(field, [field, set](const Outline& line) {
        // Loads the save afresh each time, so several fields in one line, such as coins=50
        // hammers=2, build on each other instead of overwriting.
        auto player = SaveDataHelper::Load<PlayerModel>(PlayerDataController::PlayerDataKey);
        set(player, line.Get<int>(field));
        // Choosing a level brings in the guide and event defaults even when the line names
        // neither. If it does name them, they run a second time and write the same values.
        if (field == "level") {
            PrepareGuides(line);
            PrepareEvents(line);
        }
        SaveDataHelper::Save(PlayerDataController::PlayerDataKey, player, false);
        SaveDataHelper::StoreData();
    });
}

// Levels are counted from 1 in scripts and from 0 in the save, so level=1 stores index 0.
const Preparation kPlayerFields[] = {
    PlayerField("level", [](PlayerModel& player, int level) { player.curLevelIndex = level - 1; }),
    PlayerField("coins", [](PlayerModel& player, int coins) { player.coin = coins; }),
    PlayerField("holes", [](PlayerModel& player, int count) { player.toolModel.holeNum = count; }),
    PlayerField("hammers", [](PlayerModel& player, int count) { player.toolModel.hammerNum = count; }),
    PlayerField("magnets", [](PlayerModel& player, int count) { player.toolModel.boxNum = count; }),
};

// "held" counts the screws in the holder, while "slots" counts its places, empty ones included.
const Probe kProbes[] = {
    {"level", [] { return Player().CurrentLevel(); }},
    {"coins", [] { return Player().Coin(); }},
    {"holes", [] { return Player().HoleNum(); }},
    {"hammers", [] { return Player().HammerNum(); }},
    {"magnets", [] { return Player().BoxNum(); }},
    {"status", [] { return EnumName(Driver().Status()); }},
    {"fail-reason", [] { return EnumName(Driver().LastFailType()); }},
    {"time-left", [] { return Driver().LeftTime(); }},
    {"screws", [] { return Driver().GetFirstGuideScrewItems().size(); }},
    {"boxes", [] { return State().CurrentStages().size(); }},
    {"filled-boxes", [] { return State().CompletedStages().size(); }},
    {"held", [] { return State().HolderScrewsCount(); }},
    {"slots", [] { return State().HolderScrews().size(); }},
    {"combo", [] { return Driver().MaxComboCount(); }},
};

void AwaitStatus(Session& session, const Outline& line, GameStatus status) {
    // On a timeout the message gives the actual status and the screws left, which shows whether
    // play got stuck or ended the other way.
    if (!session.WaitUntil([&] { return Driver().Status() == status; }))
        line.Fail(fmt::format("the level is {} with {} screws left", EnumName(Driver().Status()),
                              Driver().GetFirstGuideScrewItems().size()));
}

void PlayOut(Session& session, const Outline& line, bool (BoardHand::*take)(), GameStatus outcome) {
    // Waiting first lets the command follow directly on a launch, before the board is ready to
    // take taps.
    AwaitStatus(session, line, GameStatus::Ongoing);
    BoardHand(session).PlayOut(take);
    AwaitStatus(session, line, outcome);
}

const Command kWin("win", [](Session& session, const Outline& line) {
    // Plays the level through by taps. "win now" skips the play and returns without waiting for
    // the completed status.
    if (line.Word(1) != "now") return PlayOut(session, line, &BoardHand::TakeBest, GameStatus::Completed);
    AwaitStatus(session, line, GameStatus::Ongoing);
    Driver().Debug_CompleteGame();
});

const Command kLose("lose", [](Session& session, const Outline& line) {
    PlayOut(session, line, &BoardHand::TakeWorst, GameStatus::Failed);
});

const Command kTake("take", [](Session& session, const Outline& line) {
    const std::string& kind = line.Word(1);
    // Any other word, or none, means the best screw.
    const auto take = kind == "fitting" ? &BoardHand::TakeFitting
                      : kind == "spare" ? &BoardHand::TakeSpare
                                        : &BoardHand::TakeBest;
    BoardHand hand(session);
    // Fails at the first take that finds nothing: with times=3 and two suitable screws, two are
    // taken before the line fails.
    for (int i = line.Get("times", 1); i > 0; --i)
        if (!(hand.*take)()) line.Fail("there is no such screw to take");
});

const Command kScrew("screw", [](Session& session, const Outline& line) {
    for (size_t word = 1; word < line.words.size(); ++word) {
        // Looked up just before its own tap, so in "screw 4 7" the second id must still be on the
        // board after the first tap. Nothing waits for the board to settle in between.
        const Ref<ScrewItem> screw = Driver().World()->DicScrewItem().ValueOr(static_cast<int>(NumberAt(line, word)));
        if (!screw) line.Fail("screw " + line.Word(word) + " is not on the board");
        session.Tap(screw->GetNode().WorldPosition());
    }
});

const Command kSettle("settle", [](Session& session, const Outline& line) {
    if (!session.WaitUntil(BoardHand::AtRest)) line.Fail("the board does not come to rest");
});

const Command kBoard("board", [](Session& session, const Outline& line) {
    // The path is relative to the script's directory, not the working directory; an absolute path
    // replaces it.
    const std::filesystem::path file = std::filesystem::path(line.file).parent_path() / line.Word(1);
    const auto text = Files::Read(file);
    if (!text) line.Fail(file.string() + " can't be read");
    const auto level = std::make_shared<LevelModel>(ParseJson<LevelModel>(*text));
    // Time and difficulty in the line override those in the file, which supplies the defaults.
    level->time_limit = line.Get("time", level->time_limit);
    level->is_hard = line.Get("hard", level->is_hard);
    StartLevel(session, level);
});

}  // namespace
}  // namespace nuvora
