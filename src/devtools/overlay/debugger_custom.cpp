/*
 * Fills the panel with rows that show a fact or run a handler. Handlers reach the game through
 * singletons and static values when they are pressed, so they act on the game as it is then. A
 * typed text comes from the row's item and is parsed here before anything in the game is touched;
 * a number outside its row's range is dropped without a message. Two members link rows to later
 * events: the level row is rewritten when the level changes, and the ticker choice is stored by
 * one row and read by another.
 */
#include "devtools/overlay/debugger_custom.h"

#include <algorithm>

#include "ads/game/ad_show_controller.h"
#include "base/strings.h"
#include "board/data/game_data_controller.h"
#include "board/data/player_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "board/world/game_action_center.h"
#include "devtools/overlay/build_info.h"
#include "devtools/overlay/debugger.h"
#include "engine/engine.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "foundation/core/save_data_helper.h"
#include "foundation/core/user_group_controller.h"
#include "liveops/framework/activity_base.h"
#include "liveops/framework/activity_controller.h"
#include "liveops/leaderboard/token_leaderboard_activity.h"
#include "platform/preferences.h"
#include "services/startup/sdk_helper.h"
#include "services/startup/user_info_cache.h"

namespace nuvora::DebuggerUtil {
namespace {

constexpr const char* kLevelNameLabel = "Current Level Name:";

// The pair, not the wording of the label, decides which item changes: "Change Box" acts on
// EnumRewardItem::Magnet.
constexpr std::pair<const char*, EnumRewardItem> kTools[] = {
    {"Change Hammer", EnumRewardItem::Hammer},
    {"Change Hole", EnumRewardItem::Hole},
    {"Change Box", EnumRewardItem::Magnet},
};

GameDataController& Data() { return GameDataController::Instance(); }
PlayerDataController& Player() { return PlayerDataController::Instance(); }
GamePlayController& Driver() { return GamePlayController::Instance(); }

// Takes the wanted total, not an amount to add. With 100 coins, 250 adds 150 and 40 subtracts 60,
// so the change goes through the player's own add and subtract calls.
void SetCoins(int coins) {
    const int difference = coins - Player().Coin();
    difference > 0 ? Player().AddCoin(difference, {"debug"}) : Player().SubCoin(-difference, "debug");
}

// Expects the form that the three-part DebuggerCustomItem sends, such as "WinStreak_5", which
// splits into a kind and a count. The joining "_" is what guarantees a second part for at(1). If
// either part fails to parse, or no such activity is open, nothing happens.
void AddActivityScore(const std::string& kindAndCount) {
    const Texts parts = Split(kindAndCount, '_');
    const auto kind = ParseEnum<TypeOfActivity>(parts.at(0));
    const auto count = ParseInt(parts.at(1));
    const auto activity = kind && count ? ActivityController::Instance().TryGetOpenedActivity(*kind) : nullptr;
    if (activity) activity->AddGotGoal(*count, "debug");
}

// Closes the overlay whether or not a streak is open, so the closing does not tell that a change
// was made.
void ChangeStreak(const std::function<void(ActivityBase&)>& change) {
    if (const auto streak = ActivityController::Instance().TryGetOpenedActivity(TypeOfActivity::WinStreak))
        change(*streak);
    Debugger::CloseView();
}

void AddStreakProgress(const std::string& text) {
    // Text that is not a number counts as 0 and so takes the same way out as zero and negative
    // counts: the view closes and the streak is left alone.
    const int count = ParseInt(text).value_or(0);
    if (count <= 0) return Debugger::CloseView();
    ChangeStreak([count](ActivityBase& streak) {
        streak.AddGotGoal(count, "debugger");
        streak.SaveData();
    });
}

void ClearData() {
    SaveDataHelper::ClearAllData();
    Preferences::DeleteAll();
    // With the file let go of, nothing that is saved on the way out can bring the data back.
    Preferences::Close();
    Engine::RequestQuit();
}

void SetJamShadow(const std::string& text) {
    constexpr Vec2 kDefault = GameDataController::DefaultJamShadowOffset;
    const Texts parts = Split(text, ',');
    // Without exactly two parts the present offset stays. With two, each falls back alone: "3,x"
    // gives 3 and the default y.
    if (parts.size() != 2) return;
    Data().JamShadowOffset = {ParseFloat(parts[0]).value_or(kDefault.x), ParseFloat(parts[1]).value_or(kDefault.y)};
}

void SetJamColors(const std::string& text) {
    // Quotes are dropped so that a list copied from source text can be pasted in. Colors are
    // matched to layers by position: two entries change the first two layers, the others keep
    // theirs, and surplus entries are ignored.
    const Texts parts = Split(ReplaceAll(text, "\"", ""), ',');
    auto& colors = GameDataController::LayerColors;
    for (size_t i = 0; i < std::min(parts.size(), colors.size()); ++i) colors[i] = Trim(parts[i]);
}

}  // namespace

NV_REGISTER(DebuggerCustom)

template <class Item, class... Args>
Ref<Item> DebuggerCustom::AddRow(const Asset<Template>& look, const std::string& label, Args&&... args) {
    // The row becomes a child of _content and is named after its label, which makes it easy to
    // find in the node tree. Init comes last, and the types of the forwarded arguments choose its
    // overload: an Action gives a plain button, a TextAction a button with a text field.
    const Ref<Item> row = Instantiate<Item>(look, _content);
    row->GetNode().SetName(label);
    row->Init(label, std::forward<Args>(args)...);
    return row;
}

void DebuggerCustom::AddButton(const std::string& label, Action click) {
    AddRow<DebuggerCustomItem>(_item, label, std::move(click));
}

void DebuggerCustom::AddInput(const std::string& label, TextAction click) {
    AddRow<DebuggerCustomItem>(_item, label, std::move(click));
}

void DebuggerCustom::AddNumber(const std::string& label, Range range, std::function<void(int)> click) {
    AddInput(label, [range, click](const std::string& text) {
        const auto number = ParseInt(text);
        // Both ends count as valid. The item empties its field after the call even when the number
        // is refused here.
        if (number && *number >= range.min && *number <= range.max) click(*number);
    });
}

void DebuggerCustom::InitItems() {
    AddFacts();
    AddLevelCheats();
    AddPurseCheats();
    AddActivityCheats();
    AddOptions();
    AddAdsAndTicker();
}

void DebuggerCustom::AddFacts() {
    // Returns the row so that a caller can keep it and write to it again.
    const auto show = [this](const char* label, const std::string& value) {
        return AddRow<DebuggerShowItem>(_showItem, label, value);
    };
    show("Main Branch:", BuildInfo::MainBranch);
    show("GameData Branch:", BuildInfo::GameDataBranch);
    show("Package Type:", BuildInfo::PackageType);
    show("Build Time:", BuildInfo::BuildTime);
    show("User id:", UserInfoCache::Instance().UserInfo().user_id);
    _level = show(kLevelNameLabel, Data().CurrentLevelName());
    // Calling Init again is fine for this kind of row, since it only sets two texts. The rows with
    // buttons add a handler in Init, so a second call would make them act twice.
    GameActionCenter::Instance().OnChangeLevel.Add(
        this, [this] { _level->Init(kLevelNameLabel, Data().CurrentLevelName()); });
}

void DebuggerCustom::AddLevelCheats() {
    AddNumber("Level", {.min = 1}, [](int level) {
        // The list can be replaced while the game runs.
        if (level > Data().LevelCount()) return;
        // Levels are typed from 1 but played by an index from 0, so 5 plays index 4.
        Driver().PlaySpecificLevel(level - 1);
        Debugger::CloseView();
    });
    AddNumber("ComboThreshold", {.min = 0}, [](int taps) { GamePlayController::DebugComboClickThreshold = taps; });
    AddNumber("ComboInterval", {.min = 1}, [](int step) { GamePlayController::DebugComboMultiply = step; });
}

void DebuggerCustom::AddPurseCheats() {
    AddNumber("Change Coins", {.min = 1}, SetCoins);
    AddNumber("Change Life", {.min = 0}, [](int lives) { Player().ChangeLifeCount(lives); });
    AddNumber("Infinite Life (sec)", {.min = 0}, [](int seconds) { Player().Debug_ChangeInfiniteLife(seconds); });
    // The init-capture gives each handler its own copy of the item, independent of the loop's
    // binding.
    for (const auto& [label, tool] : kTools) {
        AddNumber(label, {.min = 1}, [tool = tool](int count) { Player().ChangeToolNum(tool, count, true); });
    }
}

void DebuggerCustom::AddActivityCheats() {
    AddRow<DebuggerCustomItem>(_item, "Add Activity Score", NamesOf<TypeOfActivity>(), AddActivityScore);
    // The empty range accepts every int, negative ones included. The league is looked up at each
    // press, so the row can exist while no league is open and then does nothing.
    AddNumber("Robot Run Seconds:", {}, [](int seconds) {
        if (const auto league = TokenLeaderboardActivity::Opened())
            league->Robots().DebugRunSeconds(static_cast<float>(seconds));
    });
    AddNumber("Change Rank Stage:", {}, [](int tier) {
        if (const auto league = TokenLeaderboardActivity::Opened()) league->DebugSwitchStage(tier);
    });
    AddInput("Streak progress", AddStreakProgress);
    // Runs the same method that the activity has for a failed level, instead of a separate reset.
    AddButton("Clear streak", [] { ChangeStreak(&ActivityBase::OnLevelFailed); });
    AddButton("Clear streak data", [] { ChangeStreak(&ActivityBase::ClearLastData); });
}

void DebuggerCustom::AddOptions() {
    AddButton("Clear Data", ClearData);
    // The switch takes its starting position from the data once; a later change made elsewhere
    // does not move it.
    AddRow<DebuggerSwitchItem>(_switchItem, "UseDebugLevel", Data().UseDebugLevel,
                               [](bool on) { Data().UseDebugLevel = on; });
    AddInput("Jam Shadow(1,2):", SetJamShadow);
    AddInput("Jam Colors:", SetJamColors);
    // The limit that is enforced is kGroupCount; the "1-4" in the label is plain text and has to
    // be kept in step by hand.
    AddNumber("Set User Group (1-4)", {1, UserGroupController::kGroupCount},
              [](int group) { UserGroupController::Instance().ChangeUserGroup(group); });
    AddInput("Set Campaign", SdkHelper::DebugSetCampaign);
}

void DebuggerCustom::AddAdsAndTicker() {
    AddButton("ShowVideoAd", [] { AdShowController::TryToShowRewardAd("debug", {}, {}); });
    AddButton("ShowInterstitialAd", [] { AdShowController::TryToShowInterstitialAd({}, "debug"); });
    AddButton("ShowScrollingTicker", [this] {
        Driver().ShowScrollingTickerImmed(curSTDataIndex);
        Debugger::CloseView();
    });
    Texts lines;
    for (const TickerLine& line : Data().TickerData().AllModels()) lines.push_back(line->Content);
    AddRow<DebuggerOptionalItem>(_optionalItemL, "STDatas", lines, [this, lines](const std::string& chosen) {
        // The row sends the chosen text, so the position is found again in the captured copy of
        // the lines. That copy is the one the dropdown was filled from, so the text is always
        // present; equal texts resolve to the first.
        curSTDataIndex = static_cast<int>(std::ranges::find(lines, chosen) - lines.begin());
    });
}

}  // namespace nuvora::DebuggerUtil
