/*
 * Finds and loads the level list and the levels it names, and holds the data of the level in play.
 * ReadLocalLevelConfigName picks the list, InitFromLocalBundle loads it, and lookups by index then
 * go through Row, which tolerates an index out of range. InitLevelData loads the level, resets the
 * per-level counts through StartGame and announces the change last. The player's index and level
 * name are kept by PlayerDataController, and NextLevel writes both.
 */
#include "board/data/game_data_controller.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "base/json.h"
#include "base/json_peek.h"
#include "base/strings.h"
#include "board/data/leaderboard_token_placement.h"
#include "board/data/player_data_controller.h"
#include "board/state/game_state.h"
#include "board/world/game_action_center.h"
#include "devtools/editor/level_data_controller.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/localisation/localization_controller.h"
#include "foundation/resources/resource_load_helper.h"
#include "foundation/resources/resource_manager.h"
#include "liveops/framework/activity_controller.h"
#include "liveops/winstreak/win_streak_activity.h"
#include "platform/log.h"
#include "shell/guides/unlock_manager.h"

namespace nuvora {
namespace {

// Ties a booster to its fields in MiscConfig. Pointers to members let the table be constant while
// the values are read from the configuration of the moment.
struct ToolTerms {
    EnumRewardItem item;
    int MiscConfig::*price;
    int MiscConfig::*videoTimes;
};

// The magnet's terms stand in the box_ fields. A booster missing here gets no price and can't be
// had for ads.
constexpr ToolTerms kToolTerms[] = {
    {EnumRewardItem::Hole, &MiscConfig::hole_coins, &MiscConfig::hole_video_times},
    {EnumRewardItem::Hammer, &MiscConfig::hammer_coins, &MiscConfig::hammer_video_times},
    {EnumRewardItem::Magnet, &MiscConfig::box_coins, &MiscConfig::box_video_times},
};

int ValueOr(const std::map<EnumRewardItem, int>& values, EnumRewardItem item, int fallback) {
    const auto found = values.find(item);
    return found == values.end() ? fallback : found->second;
}

PlayerDataController& Player() { return PlayerDataController::Instance(); }

/// Level lists are configurations whose names begin so.
constexpr std::string_view kLevelListPrefix = "LevelConfig";

bool HasLevel(const std::string& name) {
    return ResourceManager::Instance().HasAsset(
        ResourceLoadHelper::PathOf(ResourceLoadHelper::LocalGameLevelPath, name, ".json"));
}

}  // namespace

std::array<std::string, kLayerColorCount> GameDataController::LayerColors = {
    "#A9DD62CC", "#4ED2A3CC", "#7CD87BCC", "#B182E7CC", "#9080EDCC", "#5FC5E7CC", "#6CA3EBCC",
    "#FFAF65CC", "#FB8071CC", "#F8708DCC", "#F673B3CC", "#FCCC66CC", "#D7E06DCC", "#FDA397CC",
    "#EF85D6CC", "#CAA0FACC", "#79DCDDCC", "#F3E168CC", "#F7BC80CC"};

void GameDataController::Init() {
    // Picks the name without loading the list; until InitFromLocalBundle runs, LevelCount is 0.
    _levelConfigName = ReadLocalLevelConfigName();
    _scrollingTickerData.OnInit();
}

std::string GameDataController::ReadLocalLevelConfigName() {
    const std::string& name = RemoteConfigCache::Live().level_config.level_config_name;
    return name.empty() ? std::string(LocalDefaultLevelConfigName) : name;
}

void GameDataController::InitRemoteConfig() {
    _remoteLevelConfigName = RemoteConfigCache::Live().level_config.level_config_name_remote;
}

void GameDataController::InitFromLocalBundle() {
    _levelConfigName = ReadLocalLevelConfigName();
    auto list = ResourceLoadHelper::LoadConfig<GameData::LevelConfig>(_levelConfigName);
    // The configuration may name a list whose bundle has not arrived.
    if (!list && _levelConfigName != LocalDefaultLevelConfigName) {
        _levelConfigName = LocalDefaultLevelConfigName;
        list = ResourceLoadHelper::LoadConfig<GameData::LevelConfig>(_levelConfigName);
    }
    // If the default list fails too, the list is left empty rather than stale, and Row answers
    // with its blank row.
    _localLevelConfig = list ? *list : GameData::LevelConfig{};
    UnlockManager::Instance().RefreshUnlockLevels();
    if (CurrentLevelName().empty()) Player().SetCurLevelName(Row(0).LevelName);
}

std::optional<std::string> GameDataController::FaultOfLevelList(std::string_view entry, std::string_view text) {
    // Other entries of a bundle pass unexamined: nothing returned means "no fault found", not
    // "this is a level list".
    if (!entry.starts_with(fmt::format("{}/{}", ResourceLoadHelper::LocalGameConfigPath, kLevelListPrefix)))
        return std::nullopt;
    const json::Origin origin{std::string(entry)};
    const auto list = TryParseJson<GameData::LevelConfig>(text);
    if (!list) return "it is no level list";
    if (list->LevelConfigs.empty()) return "it has no levels";
    const auto missing = std::ranges::find_if_not(list->LevelConfigs, HasLevel, &LevelConfigModel::LevelName);
    if (missing != list->LevelConfigs.end())
        return fmt::format("it names a level that is not there: \"{}\"", missing->LevelName);
    return std::nullopt;
}

// A saved index may lie beyond a list that has since become shorter.
const LevelConfigModel& GameDataController::Row(int index) const {
    // Static, because the function returns a reference. A reference to a real row lasts only until
    // the list is loaded again.
    static const LevelConfigModel kNoRow;
    return LevelCount() == 0 ? kNoRow : _localLevelConfig.LevelConfigs[std::clamp(index, 0, LevelCount() - 1)];
}

std::string GameDataController::GetLevelVersion() const {
    // Takes the second part alone: "LevelConfig_A_B" would give "A", and a name without an
    // underscore gives an empty string.
    const std::vector<std::string> parts = Split(_levelConfigName, '_');
    return parts.size() > 1 ? parts[1] : "";
}

bool GameDataController::IsLevelHard(int index) const {
    // As LoadCurrentLevelModel chooses the file.
    if (index == CurrentLevelIndex() && index >= _localLevelConfig.RealLevelCount) {
        // When the saved file can't be read, the answer comes from the list's row instead, which
        // is also the level that would then be played.
        if (const std::optional<bool> hard = IsLevelFileHard(CurrentLevelName())) return *hard;
    }
    // A level that can't be read counts as not hard.
    return IsLevelFileHard(LevelNameAt(index)).value_or(false);
}

std::optional<bool> GameDataController::IsLevelFileHard(const std::string& name) {
    // The home path asks about a dozen levels at once, and reading each whole would take milliseconds.
    const Asset<TextAsset> file = ResourceLoadHelper::LoadLevel(name);
    if (file) {
        // Peeking spares the full parse. When it finds no answer, the parse below decides, and it
        // also logs a missing or faulty file.
        if (const std::optional<bool> hard = json::PeekBool(file->text, "is_hard")) return hard;
    }
    const LevelPtr level = ParseLevel(name, file);
    return level ? std::optional(level->is_hard) : std::nullopt;
}

std::string GameDataController::LevelNameAt(int index) const {
    const LevelConfigModel& row = Row(index);
    return UseDebugLevel && !row.LevelNameDebug.empty() ? row.LevelNameDebug : row.LevelName;
}

LevelPtr GameDataController::LoadLevelModelByIndex(int index) const { return LoadLevelModelByName(LevelNameAt(index)); }

LevelPtr GameDataController::LoadLevelModelByName(const std::string& name) {
    return ParseLevel(name, ResourceLoadHelper::LoadLevel(name));
}

// A missing file and a JsonError both end in the null at the bottom; other exceptions pass through
// to the caller.
LevelPtr GameDataController::ParseLevel(const std::string& name, const Asset<TextAsset>& file) {
    try {
        const json::Origin origin(name);
        if (file) return std::make_shared<LevelModel>(ParseJson<LevelModel>(file->text));
        Log::Error("{} is empty!", name);
    } catch (const JsonError& error) {
        Log::Error("{} is not a level: {}", name, error.what());
    }
    return nullptr;
}

// Below RealLevelCount the index decides, from there on the saved name. With a RealLevelCount of
// 100, index 99 reads its row, while index 100 first tries the file named in the save and falls
// back to its row.
LevelPtr GameDataController::LoadCurrentLevelModel() const {
    const int index = CurrentLevelIndex();
    // The file that the save names may have gone with an older list.
    const LevelPtr saved =
        index >= _localLevelConfig.RealLevelCount ? LoadLevelModelByName(CurrentLevelName()) : nullptr;
    return saved ? saved : LoadLevelModelByIndex(index);
}

int GameDataController::CurrentLevelIndex() const { return Player().CurLevelIndex(); }

const std::string& GameDataController::CurrentLevelName() const { return Player().CurLevelName(); }

std::string GameDataController::CurrentLevelTitle() const {
    // The editor's profile stands at the end of the list; its number says nothing of the level under test.
    if (_playsEditorLevel && _currentLevel) return _currentLevel->level_name;
    // The index counts from 0 and the title from 1, so index 13 reads 14.
    return fmt::format("{} {}", Localize("LEVEL"), CurrentLevelIndex() + 1);
}

const NuvoraDiffCurve* GameDataController::CurrentDiffCurve() const {
    return Row(CurrentLevelIndex()).GetGameDiffCurve(Player().CurLevelChallengeTimes());
}

void GameDataController::InitLevelData() {
    // ReadEditorCurrentLevel sets the flag tested here, so once it has been called, each start
    // takes a new copy from the editor.
    _playsEditorLevel ? ReadEditorCurrentLevel() : SetCurrentLevel(LoadCurrentLevelModel());
    StartGame();
    // A level that failed to load is not announced, though the per-level counts have been reset by
    // then.
    if (_currentLevel) GameActionCenter::Instance().ChangeLevel(_currentLevel->level_name, CurrentLevelIndex());
}

void GameDataController::ReadEditorCurrentLevel() {
    _playsEditorLevel = true;
    _currentLevel = NuvoraEditor::LevelDataController::Instance().CopyForPlay();
}

// Leaderboard token counts are not touched here; ResetLeaderboardTokenData clears them.
void GameDataController::StartGame() {
    _holderSlotCount = GameState::kInitialHolderSlots;
    InitToolTempData();
}

// The index is saved first because the name is then read from the row at the new index. On the
// last row the index stays and the same name is saved again.
void GameDataController::NextLevel() {
    if (CurrentLevelIndex() < LevelCount() - 1) Player().SetCurLevelIndex(CurrentLevelIndex() + 1);
    Player().SetCurLevelName(Row(CurrentLevelIndex()).LevelName);
}

void GameDataController::DebugSetLevel(int levelIndex) {
    Player().SetCurLevelIndex(std::clamp(levelIndex, 0, std::max(LevelCount() - 1, 0)));
    // Row clamps for itself, so the raw index finds the same row: with 120 rows, 500 gives index
    // 119 in both calls.
    Player().SetCurLevelName(Row(levelIndex).LevelName);
}

bool GameDataController::CheckStreakLost() const {
    const auto streak = ActivityController::Instance().TryGetOpenedActivity<WinStreakActivity>();
    return streak && streak->HasFailLoss();
}

bool GameDataController::AddHole() {
    // Taken from the count before the new slot: with 4 slots the next goes to the head, with 5 to
    // the other end.
    const bool toHead = _holderSlotCount % 2 == 0;
    if (_holderSlotCount < GameState::kMaxHolderSlots) ++_holderSlotCount;
    return toHead;
}

TickerLine GameDataController::GetScrollingTickerModel(bool isInGame) {
    return isInGame ? _scrollingTickerData.GetCurrentGameInModel() : _scrollingTickerData.GetCurrentCompleteModel();
}

void GameDataController::ResetLeaderboardTokenData(bool hasDouble, int targetCount, bool isStreakMultiplier,
                                                   int streakMultiplierValue) {
    // The two members not listed, collected and atAttemptStart, go back to 0 with this assignment.
    // Without a streak the multiplier is 1, which leaves a product unchanged.
    _tokens = {hasDouble, targetCount, isStreakMultiplier, isStreakMultiplier ? streakMultiplierValue : 1};
}

void GameDataController::ReplaceScrewToLeaderboardToken(int coupleCount) {
    if (_currentLevel) PlaceLeaderboardTokens(*_currentLevel, coupleCount);
}

// Prices are copied, so a configuration that arrives during a level doesn't change them until this
// runs again. The video limits are not copied; CanUseAdTool reads them live.
void GameDataController::InitToolTempData() {
    _toolVideoCounts.clear();
    for (const ToolTerms& terms : kToolTerms)
        _toolPrices[terms.item] = RemoteConfigCache::Live().misc_config.*terms.price;
}

bool GameDataController::CanUseAdTool(EnumRewardItem item) const {
    const auto terms = std::ranges::find(kToolTerms, item, &ToolTerms::item);
    // The test on the iterator must come first, since terms is dereferenced after it. A limit of 2
    // allows a video after 0 or 1 have been counted, and a limit of 0 allows none.
    return terms != std::end(kToolTerms) &&
           ValueOr(_toolVideoCounts, item, 0) < RemoteConfigCache::Live().misc_config.*terms->videoTimes;
}

int GameDataController::GetToolPrice(EnumRewardItem item) const {
    // The fallback is a price out of reach rather than 0, which would make an unknown item free.
    // It also applies before InitToolTempData has first run.
    return ValueOr(_toolPrices, item, std::numeric_limits<int>::max());
}

}  // namespace nuvora
