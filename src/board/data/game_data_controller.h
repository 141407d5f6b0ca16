/// Knows which level is played and what belongs to it: the level list, the current level's record, and the per-level
/// data that board, driver and popups share. The player's position in the list is saved with the player.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/data/common_reward.h"
#include "board/data/level_config.h"
#include "board/data/scrolling_ticker_data.h"
#include "board/model/level_model.h"
#include "engine/assets/asset.h"
#include "foundation/core/singleton.h"

namespace nuvora {

class LockAttribute;

class GameDataController final : public Singleton<GameDataController> {
public:
    static constexpr std::string_view LocalDefaultLevelConfigName = "LevelConfig_DoubleBox";

    static constexpr std::array<std::string_view, kScrewColorCount> StageColors = {
        "#47D1FF", "#05E7EF", "#9F9EBC", "#8FFF31", "#FF932C", "#FE51FF", "#FC4F43", "#9C57FF", "#FFDE02"};
    /// The jam colours, by `layer_color_index`.
    static std::array<std::string, kLayerColorCount> LayerColors;
    static constexpr Vec2 DefaultJamShadowOffset{-2, -6};

    /// Plays each row's `LevelNameDebug`, where it has one.
    bool UseDebugLevel = false;
    Vec2 JamShadowOffset = DefaultJamShadowOffset;

    // The level list.
    static std::string ReadLocalLevelConfigName();
    void InitRemoteConfig();
    /// Loads the list that the remote configuration names.
    void InitFromLocalBundle();
    /// Why a bundle's entry, if it is a level list, would leave nothing to play: it can't be read, has no rows, or
    /// names a level that the game lacks.
    static std::optional<std::string> FaultOfLevelList(std::string_view entry, std::string_view text);
    /// Without rows while no list is loaded.
    const GameData::LevelConfig& InUseLevelConfig() const { return _localLevelConfig; }
    int LevelCount() const { return static_cast<int>(_localLevelConfig.LevelConfigs.size()); }
    /// "DoubleBox" for the list "LevelConfig_DoubleBox".
    std::string GetLevelVersion() const;
    /// Takes a level number, from 1.
    bool IsLevelLastLevel(int level) const { return level >= LevelCount(); }
    bool IsLevelHard(int index) const;
    /// These log and give null when the file is missing or is no level.
    LevelPtr LoadLevelModelByIndex(int index) const;
    static LevelPtr LoadLevelModelByName(const std::string& name);

    // The current level.
    int CurrentLevelIndex() const;
    const std::string& CurrentLevelName() const;
    /// What the level's screens call it: "LEVEL 14", or, for a level that the editor is testing, the level's own name.
    std::string CurrentLevelTitle() const;
    /// Null before the first level, and when its file could not be read.
    const LevelPtr& CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(LevelPtr level) { _currentLevel = std::move(level); }
    /// The curve of this attempt, or null. It lasts until the list is loaded again.
    const NuvoraDiffCurve* CurrentDiffCurve() const;
    /// Reads the player's level afresh from its file.
    void InitLevelData();
    /// Takes a copy of the level in the editor. From then on, retrying and going on play that level too.
    void ReadEditorCurrentLevel();
    /// Resets what is counted per level.
    void StartGame();
    /// The last level repeats.
    void NextLevel();
    void DebugSetLevel(int levelIndex);
    /// Whether losing now would cost win-streak progress.
    bool CheckStreakLost() const;

    /// Counts one more holder slot. True when it goes to the head: the row grows on either side in turn.
    bool AddHole();
    /// The board's locks, in the order in which keys open them.
    std::vector<Ref<LockAttribute>>& LockQueue() { return _lockQueue; }

    const ScrollingTickerData& TickerData() const { return _scrollingTickerData; }
    /// The next line for a running level or for the win popup; may be null.
    TickerLine GetScrollingTickerModel(bool isInGame);

    // Leaderboard tokens.
    bool HasLeaderboardToken() const { return _hasLeaderboardToken; }
    void SetLeaderboardTokenEnable(bool isEnable) { _hasLeaderboardToken = isEnable; }
    void ResetLeaderboardTokenData(bool hasDouble, int targetCount, bool isStreakMultiplier, int streakMultiplierValue);
    /// Turns trios of the current level's screws into tokens.
    void ReplaceScrewToLeaderboardToken(int coupleCount);
    void AddLeaderboardToken() { _tokens.collected += _tokens.countsDouble ? 2 : 1; }
    void SnapshotRankingTokenAttemptStart() { _tokens.atAttemptStart = _tokens.collected; }
    int CollectedLeaderboardTokenCount() const { return _tokens.collected; }
    /// Tokens taken before the last revive.
    int StartCurrentRankingTokenCount() const { return _tokens.atAttemptStart; }
    int LeaderboardTargetTokenCount() const { return _tokens.target; }
    bool IsLeaderboardStreakMultiplier() const { return _tokens.isStreakMultiplier; }
    int LeaderboardStreakMultiplierValue() const { return _tokens.streakMultiplier; }

    // Boosters for ads and for coins.
    void InitToolTempData();
    bool CanUseAdTool(EnumRewardItem item) const;
    void AddToolVideoCount(EnumRewardItem item) { ++_toolVideoCounts[item]; }
    /// As it stood when the level started; the largest int for what is no booster.
    int GetToolPrice(EnumRewardItem item) const;

private:
    struct TokenData {
        bool countsDouble = false;
        int target = 0;
        bool isStreakMultiplier = false;
        int streakMultiplier = 0;
        int collected = 0;
        int atAttemptStart = 0;
    };

    void Init() override;
    const LevelConfigModel& Row(int index) const;
    std::string LevelNameAt(int index) const;
    /// Null when the file is missing or faulty, which is logged.
    static LevelPtr ParseLevel(const std::string& name, const Asset<TextAsset>& file);
    /// Nothing when the file is missing or faulty, which is logged.
    static std::optional<bool> IsLevelFileHard(const std::string& name);
    LevelPtr LoadCurrentLevelModel() const;

    std::string _levelConfigName{LocalDefaultLevelConfigName};
    std::string _remoteLevelConfigName;
    GameData::LevelConfig _localLevelConfig;
    ScrollingTickerData _scrollingTickerData;
    LevelPtr _currentLevel;
    bool _playsEditorLevel = false;
    int _holderSlotCount = 0;
    std::vector<Ref<LockAttribute>> _lockQueue;
    bool _hasLeaderboardToken = false;
    TokenData _tokens;
    std::map<EnumRewardItem, int> _toolVideoCounts;
    std::map<EnumRewardItem, int> _toolPrices;
};

}  // namespace nuvora
