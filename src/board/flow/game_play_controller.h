/// The level driver: every screen starts, restarts, revives, fails and leaves a level through it. It owns the running
/// level's rules and its board, routes taps and boosters between them, and sequences what follows a win or a loss.
///
/// Whatever it schedules belongs to the current attempt, and ends when the level is won, restarted or left.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "board/flow/active_play_clock.h"
#include "board/model/screw_model.h"
#include "board/state/game_status.h"
#include "engine/assets/asset.h"
#include "engine/scene/routine.h"
#include "foundation/core/component_singleton.h"

namespace nuvora {

class GameState;
class GameWorld;
class LevelPraise;
class ScrewItem;
class StageItem;
class Template;
class Texture;
class Timer;
enum class ImpactFeedback;

class GamePlayController final : public ComponentSingleton<GamePlayController> {
public:
    /// Developer overrides of the combo's tap allowance and of its banner step; off at 0 or less.
    static inline int DebugComboClickThreshold = 0;
    static inline int DebugComboMultiply = 0;
    /// Screws show their ids.
    bool ShowScrewId = false;

    Event<bool> OnHammerModeChanged;

    /// The popup that a won level opens.
    static constexpr const char* kLevelCompleteView = "UI/Level/LevelCompleteView";

    GamePlayController();
    ~GamePlayController() override;

    // Starting and ending. `from` and `type` are labels for analytics.

    /// Shows the in-level screen and starts the player's level.
    static void TrueStartGame(const std::string& from);
    /// Starts decoding the pictures of the screen around a board that are not on the graphics card, so that the first
    /// frame of the next level need not: for a screen that leads to one, as the loading screen does. They are held
    /// until drawn, or until pictures are decoded ahead for something else.
    static void DecodeLevelScreenAhead();
    /// Starts the record that `GameDataController` holds, over two frames. An unsound record leads back home.
    void StartGame(const std::string& from);
    void NextGame();
    void Restart();
    void PlaySpecificLevel(int levelIndex);
    void CompleteGame();
    void Debug_CompleteGame() { CompleteGame(); }
    void ShowLevelCompleteView();
    /// Only a running or paused level can fail, so the first reason stays.
    void GameFailed(FailType failType, const Ref<ScrewItem>& screwItem = {});
    void Revive(const std::string& type);
    void BackToHome(const std::string& from);
    void PauseGame();
    void ResumeGame();

    // State.

    bool IsInGame() const { return Status() != GameStatus::None; }
    GameStatus Status() const;
    /// Replaced at every start: don't keep it.
    GameState& CurrentGameState() const { return *_gameState; }
    /// Empty outside a level.
    const Ref<GameWorld>& World() const { return _gameWorld; }
    /// An owner for timers and callbacks that must not outlive this attempt. Empty between attempts.
    Ref<Object> Attempt() const { return _attempt.get(); }
    /// Runs the action as soon as the level is ongoing, which may be now.
    void WhenOngoing(Action action);
    bool IsForbidOperation() const { return _isForbidOperation; }
    /// A forbid lifts itself after four seconds.
    void SetForbidOperation(bool isForbid);

    // Figures for analytics and popups.

    /// The percentage of the screws that have been taken.
    int GetProgress() const;
    int GetProgressDebug() const { return GetProgress(); }
    /// Seconds since the start, and those of them spent playing.
    int GetUseTime() const;
    int GetLevelUseTime() const { return _activeClock.Seconds(); }
    FailType LastFailType() const { return _failType; }
    std::string GetEndReason() const { return ConvertFailTypeToEndReason(_failType); }
    static std::string ConvertFailTypeToEndReason(FailType failType);
    std::string GetDiffPhaseString() const;
    /// The boxes that the level file lists, which are not the ones in play.
    int GetBoxTotalCount() const;
    int LevelPropsCount() const { return _counters.props; }
    int LevelClearBoxCount() const { return _counters.clearedBoxes; }
    int MaxComboCount() const;
    /// Seconds left of a timed level; 0 until its first tap.
    int LeftTime() const { return _leftTime; }

    // Taps and the holder.

    /// Sends a screw to a box or the holder, running `onSuccess` first; false when there is no room for it.
    bool TryClickScrew(const ScrewPtr& screwModel, Vec2 startPos, const Action& onSuccess);
    void AddScrewToHolder(int index, const ScrewPtr& screwModel, Vec2 startPos);
    /// Sends a screw that came off the board or holder to a box that stands in place or is moving in.
    bool TrySendToStage(const ScrewPtr& screwModel, Vec2 startPos);
    void AutoHolderToStage();
    bool TryHolderScrewToStage(int holdIndex);
    void OnHolderFullAniComplete();
    /// Fails the level shortly if ice and shutters hold every uncovered screw.
    void CheckAllCannotClick();
    void OnCollectLeaderboardToken(Vec2 startPos);

    // Boosters.

    void InitToolStates();
    int ExtraHoleCount() const { return _extraHoleCount; }
    bool CheckToolHoleUsable() const;
    void UseToolHole();
    /// True when the slot went to the head.
    bool AddOneHoleToHolder(bool needAnim);
    bool HammerMode() const { return _hammerMode; }
    void SetHammerMode(bool on);
    bool CanUseHammer() const { return _counters.jams > 0; }
    /// Switches hammer mode on or off, which costs nothing.
    void UseToolHammer() { SetHammerMode(!_hammerMode); }
    /// A jam was struck: ends hammer mode and spends the hammer.
    void HammerClicked();
    std::vector<Ref<ScrewItem>> GetScrewItemsOnJam(int jamId) const;
    void MoveJamScrewsToStageOrClearedScrewsPool(const std::vector<Ref<ScrewItem>>& screwItems);
    bool CheckMagnetUsable() const;
    void UseMagnet();

    // Praise.

    void OnStageFilled();
    LevelPraise& Praise() const { return *_praise; }

    // Ads between levels.

    /// The callback, if any, hears whether one was shown.
    void TryToShowInterstitial(std::function<void(bool)> callback, const std::string& place);
    void ClearInterstitialCD(bool isVideo);

    // Services to the board, the screens and the first level's guide.

    void JamDestroyed();
    void ScrewDestroyed();
    void PlayClickEffect();
    /// A zero scale keeps the effect's own.
    Ref<Node> SpawnEffect(const Asset<Template>& effect, Vec2 position, Vec2 localScale = Vec2(0));
    void AddEffect(const Ref<Node>& effect, Vec2 position, Vec2 localScale = Vec2(0));
    void ResetPlayerInteractionTimer();
    void Impact(ImpactFeedback impactFeedback, int loopCount, float time);
    Ref<StageItem> GetFirstGuideStageItem() const;
    std::vector<Ref<ScrewItem>> GetFirstGuideScrewItems() const;
    void HighlightLayers(bool highlight);
    void HighlightHolder(bool highlight);
    void CloseScrollingTicker();
    void SetScrollingTickerState(bool isPause);
    void ShowScrollingTickerImmed(int index);

private:
    struct Counters {
        int jams = 0;
        int screwsAtStart = 0;
        int screwsTaken = 0;
        int props = 0;
        int clearedBoxes = 0;
        int64_t startTime = 0;
    };

    void OnUpdate() override;
    void OnPauseChanged(bool paused) override;
    void OnFocusChanged(bool focused) override;

    bool IsPlaying() const { return Status() == GameStatus::Ongoing || Status() == GameStatus::Paused; }
    void StartPlayersLevel(const std::string& from);
    bool AcceptLevel();
    Routine RunStart(std::string from);
    void BuildBoard();
    std::vector<std::shared_ptr<Texture>> WinScreenPictures();
    static std::vector<std::shared_ptr<Texture>> LevelScreenPictures();
    void CheckTokenLeaderboard();
    void CreateGameState();
    void BeginPlay(const std::string& from);
    void StartLog(const std::string& from);
    void ShowLevelScreen();
    void EndAttempt();
    void AdvancePlayer();
    bool TryShowTokenLeaderboardOnComplete();
    void LiftCauseOfLoss();
    void MakeRoomToRevive();
    const char* ReviveKind() const;
    Routine RunWhenOngoing(Action action);

    void StartTimeLimitTimer();
    void RestartTimeLimitTimer();
    void OnTimeLimitTick();
    void StopTimer();

    void FailIfStillBlocked();
    void CountBoosterUse();
    void PlayDrill(bool atHead);
    void MoveHammeredScrew(ScrewItem& item);
    void OnMagnetFinished();

    OptionalRef<Node> _gameContainer;
    Ref<GameWorld> _gameWorld;
    std::unique_ptr<GameState> _gameState;
    std::unique_ptr<Object> _attempt;
    std::unique_ptr<LevelPraise> _praise;
    /// Known once a level has been built; emptied once the win screen has opened.
    std::optional<std::vector<std::weak_ptr<Texture>>> _winPictures;
    ActivePlayClock _activeClock;
    Counters _counters;
    std::shared_ptr<Timer> _timerLimit;
    std::shared_ptr<Timer> _timerForbid;
    int _leftTime = 0;
    FailType _failType = FailType::None;
    bool _isForbidOperation = false;
    bool _hammerMode = false;
    int _extraHoleCount = 0;

    NV_COMPONENT(GamePlayController, Component, _gameContainer)
};

}  // namespace nuvora
