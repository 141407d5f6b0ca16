// The life of a level: start, win, loss, revive, pause and leaving.
#include "board/flow/game_play_controller.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>

#include "ads/game/ad_reward_controller.h"
#include "base/strings.h"
#include "board/data/game_data_controller.h"
#include "board/data/player_data_controller.h"
#include "board/data/screw_game_config.h"
#include "board/flow/game_view.h"
#include "board/flow/level_praise.h"
#include "board/flow/live_level.h"
#include "board/model/level_check.h"
#include "board/state/ad_stage_item.h"
#include "board/state/double_stage_area.h"
#include "board/state/game_state.h"
#include "board/world/game_world.h"
#include "board/world/plank_overlap.h"
#include "boxgen/board_screw_type_assigner.h"
#include "economy/fly/fly_animation_manager.h"
#include "economy/shop/shop_controller.h"
#include "engine/render/picture_prefetch.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "foundation/core/event_util.h"
#include "foundation/core/time_utils.h"
#include "foundation/core/timer.h"
#include "foundation/resources/resource_load_helper.h"
#include "foundation/ui/pop_up_base_view.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/view_utils.h"
#include "liveops/framework/activity_controller.h"
#include "liveops/leaderboard/token_leaderboard_activity.h"
#include "liveops/leaderboard/token_leaderboard_finish_view.h"
#include "liveops/leaderboard/token_leaderboard_preview.h"
#include "platform/device.h"
#include "platform/log.h"
#include "services/analytics/behavior_tracker_util.h"
#include "shell/guides/unlock_manager.h"
#include "shell/home/popup_controller.h"
#include "shell/notifications/screw_notification_controller.h"

namespace nuvora {
namespace {

constexpr float kForbidSeconds = 4;
constexpr int kCompleteLevelQuest = 3;

GameDataController& Data() { return GameDataController::Instance(); }
PlayerDataController& Player() { return PlayerDataController::Instance(); }
BehaviorTrackerUtil& Tracker() { return BehaviorTrackerUtil::Instance(); }

int TimeLimit() { return Data().CurrentLevel() ? Data().CurrentLevel()->time_limit : 0; }

void AdoptDownloadedLevels() {
    if (ResourceManager::Instance().CheckInGameDownloadAllComplete()) Data().InitFromLocalBundle();
}

void ShowResultPopup(const char* path, const char* page) {
    ViewUtils::ClearPopupView();
    const Ref<Node> view = UIManager::Instance().OpenUI(path);
    if (const auto popup = view ? view->Get<PopUpBaseView>() : nullptr) popup->ShowPage("game", page);
}

/// The screen around a board, and what its holder, row of boxes and boosters build as soon as it starts.
constexpr std::array kLevelScreenViews{"UI/GameView/GameView",    "Game/GameWorld",
                                       "Game/HolderHole",         "Game/Stage/AdStageItem",
                                       "UI/GameView/Button_Tool", "UI/GameView/Button_Tool_Lock"};
/// The pictures that the booster buttons are given: an icon each, and the look of one that cannot be used now.
constexpr std::array kBoosterTypes{EnumRewardItem::Hole, EnumRewardItem::Hammer, EnumRewardItem::Magnet};
constexpr const char* kDisabledBooster = "Tool_Button_Disable";

// Once the screen just opened has been drawn, in a frame of its own.
Routine ReturnFreeMemoryAfterAFrame() {
    co_await Wait::Frame();
    Device::ReturnFreeMemory();
}

}  // namespace

NV_REGISTER(GamePlayController)

GamePlayController::GamePlayController()
    : _gameState(LiveLevel::CreateIdleState()), _praise(std::make_unique<LevelPraise>()) {}

GamePlayController::~GamePlayController() = default;

GameStatus GamePlayController::Status() const { return _gameState->Status(); }

void GamePlayController::TrueStartGame(const std::string& from) {
    UIManager::Instance().ShowGameView();
    Instance().StartPlayersLevel(from);
}

namespace {
/// Since the level's screen was last decoded ahead, and until the next level is built.
bool levelScreenAhead = false;
}  // namespace

void GamePlayController::DecodeLevelScreenAhead() {
    Texture::Prefetch(LevelScreenPictures());
    levelScreenAhead = true;
}

// The views are built once, outside the scene, to find the pictures they show at once.
std::vector<std::shared_ptr<Texture>> GamePlayController::LevelScreenPictures() {
    static std::optional<std::vector<std::weak_ptr<Texture>>> found;
    if (!found) {
        found = ResourceLoadHelper::TemplatePictures(kLevelScreenViews, ActivePictures);
        std::vector<Asset<Sprite>> boosters{ResourceLoadHelper::LoadAtlasSprite("GameView", kDisabledBooster)};
        for (const EnumRewardItem type : kBoosterTypes)
            boosters.push_back(ResourceLoadHelper::LoadAtlasSprite("Common", fmt::format("Icon_{}", EnumName(type))));
        for (const Asset<Sprite>& sprite : boosters) {
            if (sprite) found->push_back(sprite->texture);
        }
    }
    return StillLoaded(*found);
}

void GamePlayController::NextGame() { StartPlayersLevel("level_success"); }

void GamePlayController::Restart() { StartPlayersLevel("level_fail"); }

void GamePlayController::PlaySpecificLevel(int levelIndex) {
    Data().DebugSetLevel(levelIndex);
    if (!IsInGame()) UIManager::Instance().ShowGameView();
    StartPlayersLevel("debug");
}

void GamePlayController::StartPlayersLevel(const std::string& from) {
    AdoptDownloadedLevels();  // before the level's file is read
    Data().InitLevelData();
    StartGame(from);
}

void GamePlayController::StartGame(const std::string& from) {
    AdoptDownloadedLevels();
    if (!AcceptLevel()) {
        BackToHome(from);
        return UIManager::Instance().ShowTipDialog("This level could not be loaded");
    }
    EndAttempt();
    _attempt = std::make_unique<Object>();
    StartRoutine(Attempt(), RunStart(from));
}

bool GamePlayController::AcceptLevel() {
    const LevelPtr& level = Data().CurrentLevel();
    if (!level) return false;
    auto defect = FindLevelDefect(*level);
    if (!defect) defect = FindOverlappingPlanks(*level);
    if (defect) Log::Error("Level {} cannot be played: {}", level->level_name, *defect);
    return !defect;
}

// The first boxes are chosen by what covers what, and the board needs a frame to settle before it can tell.
Routine GamePlayController::RunStart(std::string from) {
    Increment(Tracker().data.startTimesLife);
    Increment(Tracker().data.startTimesLevel);
    _gameState->UpdateGameStatus(GameStatus::Loading);
    BuildBoard();
    co_await Wait::Frame();
    CreateGameState();
    BeginPlay(from);
    ShowLevelScreen();
    // The last board has gone by now, and this frame is spared the popups that a start may open.
    co_await Wait::Frame();
    Device::ReturnFreeMemory();
}

void GamePlayController::BuildBoard() {
    Texture::ScreenChanged();
    if (!_gameWorld)
        _gameWorld = Instantiate<GameWorld>(ResourceLoadHelper::LoadTemplate("Game/GameWorld"), _gameContainer);
    _gameWorld->StageArea()->ClearStageItems();
    ScrewGameConfig::SetGameMode(true);
    BoardScrewTypeAssigner().AssignLevelBoardScrewsType(*Data().CurrentLevel());
    ActivityController::Instance().OnStartLevel();
    CheckTokenLeaderboard();
    InitToolStates();
    // What was decoded ahead of the level's screen is kept. Otherwise its frame decodes those pictures itself, beside
    // the board's, rather than after them.
    _gameWorld->InitLevel(
        std::exchange(levelScreenAhead, false) ? LevelScreenPictures() : std::vector<std::shared_ptr<Texture>>{},
        WinScreenPictures());
}

// Until the win screen has been drawn once, the frame that opens it would decode all its pictures.
std::vector<std::shared_ptr<Texture>> GamePlayController::WinScreenPictures() {
    if (!_winPictures)
        _winPictures = ResourceLoadHelper::TemplatePictures(std::array{kLevelCompleteView}, ActivePictures);
    return StillLoaded(*_winPictures);
}

void GamePlayController::CheckTokenLeaderboard() {
    const auto league = TokenLeaderboardActivity::Opened();
    Data().SetLeaderboardTokenEnable(league && league->PlacesTokens());
    if (!Data().HasLeaderboardToken()) return;
    const TokenLeaderboardLeagueTierModel& tier = *league->CurrentLeagueTierModel();
    Data().ResetLeaderboardTokenData(league->ShouldTokenDouble(), tier.TokensPerLevel(), tier.enable_streak_multiplier,
                                     league->GetCurrentStageToken());
    Data().ReplaceScrewToLeaderboardToken(tier.level_token_group);
}

void GamePlayController::CreateGameState() {
    _gameState = LiveLevel::CreateState(Data().CurrentLevel(), _gameWorld);
    _gameWorld->InitHolderAndStage();
    _gameWorld->StartCountScrollingTicker();
}

void GamePlayController::BeginPlay(const std::string& from) {
    _leftTime = 0;
    _failType = FailType::None;
    Player().ResetReviveTimes();
    Player().AddCurLevelChallengeTime();
    Player().IsBoosterPackBought = false;
    _gameState->UpdateGameStatus(GameStatus::Ongoing);
    StartLog(from);
}

void GamePlayController::StartLog(const std::string& from) {
    _counters = {.jams = _gameWorld->LevelJamCount(),
                 .screwsAtStart = _gameWorld->LevelScrewCount(),
                 .startTime = TimeUtils::GetCurrentLocalSeconds()};
    *_praise = {};
    _activeClock = {};
    Player().StartLevelLog();
    Tracker().StartLevel(from);
}

// The two events carry no news; they make the hammer button and the progress displays look again.
void GamePlayController::ShowLevelScreen() {
    EventUtil::Trigger(Events::OnJamDestroyed);
    if (const Ref<GameView> view = UIManager::Instance().GetGameView()) {
        view->Init();
        if (TimeLimit() > 0) view->InitTimeLimit(TimeLimit());
        view->UpdateTools();
    }
    UnlockManager::Instance().TryToShowFirstLevelGuide();
    PopupController::Instance().TryToPopup();
    EventUtil::Trigger(Events::OnScrewDestroyed);
}

void GamePlayController::EndAttempt() {
    _attempt.reset();
    StopTimer();
    SetForbidOperation(false);
    if (_gameWorld) _gameWorld->OnGameComplete();
}

void GamePlayController::CompleteGame() {
    if (!_attempt || Status() == GameStatus::Loading) return;
    EndAttempt();
    // What was decoded ahead for the board and is not drawn by now will not be: only the win screen's pictures are
    // still to come. Their memory leaves the process once that screen has been drawn.
    Texture::DropPrefetched(WinScreenPictures());
    StartRoutine(this, ReturnFreeMemoryAfterAFrame());
    _gameState->UpdateGameStatus(GameStatus::Completed);
    Tracker().ClearLevel(GetProgress(), GetUseTime(), _counters.props, _counters.clearedBoxes, Player().ReviveTimes(),
                         Player().ReviveTimes(), GetBoxTotalCount(), MaxComboCount());
    AdvancePlayer();
    ActivityController::Instance().OnPassLevel();
    ShopController::Instance().Data().AddCurBundleContinuousLevel();
    if (!TryShowTokenLeaderboardOnComplete()) ShowLevelCompleteView();
}

void GamePlayController::AdvancePlayer() {
    Data().NextLevel();
    auto& counters = Tracker().data;
    counters.startTimesLevel = counters.videoTimesLevel = counters.toolTimesLevel = 0;
    Player().ResetCurLevelChallengeTime();
    Player().SavePlayerData();
}

bool GamePlayController::TryShowTokenLeaderboardOnComplete() {
    const auto league = TokenLeaderboardActivity::Opened();
    if (!league || !(league->HasJoined() || league->TryToPopupPreview())) return false;
    const Action next = WhileAlive(this, [this] { ShowLevelCompleteView(); });
    if (league->HasJoined()) {
        TokenLeaderboardFinishView::Show(league, "game_success", next);
    } else {
        TokenLeaderboardPreview::Show(league, next, next, "complete");
    }
    return true;
}

void GamePlayController::ShowLevelCompleteView() {
    ShowResultPopup(kLevelCompleteView, "level_success");
    _winPictures.emplace();  // From now on the pictures it shows at once are loaded.
    EventUtil::Trigger(Events::OnDailyQuestGetGoal, kCompleteLevelQuest, 1);
}

void GamePlayController::GameFailed(FailType failType, const Ref<ScrewItem>& /*screwItem*/) {
    if (!_attempt || Status() == GameStatus::Loading) return;
    _gameWorld->OnGameComplete();
    SetForbidOperation(false);
    if (Status() == GameStatus::Failed) return;
    _gameState->UpdateGameStatus(GameStatus::Failed);
    Timer::Pause(_timerLimit);
    if (failType == FailType::Quit) return;  // The quitting screen leads on by itself.

    _failType = failType;
    ShowResultPopup("UI/Level/LevelReviveView", "level_failure");
    Tracker().ShowRevivePage(GetProgress(), GetUseTime(), GetEndReason(), _counters.props, _counters.clearedBoxes,
                             GetBoxTotalCount(), Player().ReviveTimes(), ReviveKind(), MaxComboCount());
}

void GamePlayController::Revive(const std::string& type) {
    if (!_attempt) return;
    const char* kind = ReviveKind();
    Player().AddReviveTimes();
    _gameState->UpdateGameStatus(GameStatus::Ongoing);
    LiftCauseOfLoss();
    MakeRoomToRevive();
    ResetPlayerInteractionTimer();
    Tracker().ReviveLevel(GetProgress(), GetUseTime(), GetEndReason(), _counters.props, _counters.clearedBoxes, type,
                          GetBoxTotalCount(), Player().ReviveTimes(), kind, MaxComboCount());
    Data().SnapshotRankingTokenAttemptStart();
}

const char* GamePlayController::ReviveKind() const {
    return _gameWorld->StageArea()->GetValidVideoStageItems().empty() ? "magnet" : "add_box";
}

// One tap can bring several losses, of which only the first is recorded, so the board is asked as well.
void GamePlayController::LiftCauseOfLoss() {
    _gameWorld->ReviveAllBombs();
    const bool wasBlocked = _failType == FailType::Ice || _failType == FailType::Shutter;
    if (wasBlocked || _gameWorld->CheckAllCannotClick().failType != FailType::None) _gameWorld->FreeUncoveredScrews();
    if (_failType == FailType::Timer) {
        _leftTime = TimeLimit();
        if (const Ref<GameView> view = UIManager::Instance().GetGameView()) view->InitTimeLimit(TimeLimit());
    }
}

void GamePlayController::MakeRoomToRevive() {
    const Ref<DoubleStageArea> area = _gameWorld->StageArea();
    const std::vector<Ref<AdStageItem>> adBoxes = area->GetValidVideoStageItems();
    if (adBoxes.empty()) return UseMagnet();

    const Ref<AdStageItem> adBox = adBoxes.front();
    const auto open = [area, index = adBox->Index(), place = adBox->GetNode().LocalPosition()] {
        area->UnlockVideoStageItem(index, place);
    };
    FlyAnimationManager::PlayAdBoxReviveAnimation(Vec2(0), adBox->GetNode().WorldPosition(),
                                                  WhileAlive(adBox, [adBox] { adBox->PlayMoveOutAnim(); }),
                                                  WhileAlive(Attempt(), [this, open] { WhenOngoing(open); }));
}

void GamePlayController::BackToHome(const std::string& from) {
    UIManager::Instance().CloseUIWithoutLayer("UI/Popup/TipView");
    EndAttempt();
    _gameState->UpdateGameStatus(GameStatus::None);
    // At once, or the board's timers could still fire later in this frame and look for their world in vain.
    if (const Ref<GameWorld> world = std::exchange(_gameWorld, {})) DestroyNow(&world->GetNode());
    // What was decoded ahead for the board and not yet drawn will not be, and what it drew is gone from the screen.
    Texture::DropPrefetched();
    Texture::ScreenChanged();
    Device::ReturnFreeMemory();
    ActivityController::Instance().OnBackToHome();
    UIManager::Instance().BackToHome(from);
}

// Without an attempt there is nothing to resume: a won or left level must not come back as an ongoing one.
void GamePlayController::PauseGame() {
    if (!_attempt || Status() == GameStatus::Paused) return;
    Timer::Pause(_timerLimit);
    _gameState->UpdateGameStatus(GameStatus::Paused);
}

void GamePlayController::ResumeGame() {
    if (Status() != GameStatus::Paused) return;
    Timer::Resume(_timerLimit);
    _gameState->UpdateGameStatus(GameStatus::Ongoing);
}

void GamePlayController::WhenOngoing(Action action) {
    if (_attempt) StartRoutine(Attempt(), RunWhenOngoing(std::move(action)));
}

Routine GamePlayController::RunWhenOngoing(Action action) {
    while (Status() != GameStatus::Ongoing) co_await Wait::Frame();
    action();
}

void GamePlayController::SetForbidOperation(bool isForbid) {
    _isForbidOperation = isForbid;
    if (_gameWorld) _gameWorld->SetForbidOperation(isForbid);
    if (!isForbid) return;
    Timer::Cancel(_timerForbid);
    _timerForbid = Timer::DelayAction(this, kForbidSeconds, [this] { SetForbidOperation(false); });
}

// The clock of a timed level starts with the first screw taken, and after a revive with the next one.
void GamePlayController::StartTimeLimitTimer() {
    if (_timerLimit || TimeLimit() <= 0) return;
    _leftTime = TimeLimit();
    _timerLimit = Timer::LoopAction(this, 1, [this] { OnTimeLimitTick(); });
}

void GamePlayController::RestartTimeLimitTimer() {
    if (_timerLimit && _timerLimit->IsPaused() && Status() == GameStatus::Ongoing) _timerLimit->Restart();
}

void GamePlayController::OnTimeLimitTick() {
    if (_gameState->IsLevelDone()) return StopTimer();
    _leftTime = std::max(_leftTime - 1, 0);
    if (const Ref<GameView> view = UIManager::Instance().GetGameView()) view->UpdateTimeLimit(_leftTime);
    if (_leftTime == 0) GameFailed(FailType::Timer);
}

void GamePlayController::StopTimer() { Timer::Cancel(std::exchange(_timerLimit, nullptr)); }

void GamePlayController::OnUpdate() {
    _activeClock.SetActive(Status() == GameStatus::Ongoing && !AdRewardController::Instance().IsVideoShow());
}

void GamePlayController::OnPauseChanged(bool paused) {
    if (!paused) return;
    _activeClock.SetActive(false);
    ScrewNotificationController::ProcessNotification();
}

void GamePlayController::OnFocusChanged(bool focused) {
    if (!focused) _activeClock.SetActive(false);
}

int GamePlayController::GetProgress() const {
    if (_counters.screwsAtStart == 0) return 0;
    return static_cast<int>(static_cast<float>(_counters.screwsTaken) / static_cast<float>(_counters.screwsAtStart) *
                            100);
}

int GamePlayController::GetUseTime() const {
    // Held at the ends of int: the clock may have been set years ahead or back since the level began.
    return SumToInt(SaturatingSub(TimeUtils::GetCurrentLocalSeconds(), _counters.startTime), 0);
}

std::string GamePlayController::ConvertFailTypeToEndReason(FailType failType) {
    static constexpr const char* kReasons[] = {"no_space", "boom", "ice", "shutter", "time_out", "force_quit"};
    const auto index = static_cast<size_t>(failType);
    return index < std::size(kReasons) ? kReasons[index] : "";
}

std::string GamePlayController::GetDiffPhaseString() const { return ToLower(EnumName(_gameState->CurrentPhase())); }

int GamePlayController::GetBoxTotalCount() const {
    return Data().CurrentLevel() ? static_cast<int>(Data().CurrentLevel()->stage_list.size()) : 0;
}

int GamePlayController::MaxComboCount() const { return _praise->MaxComboCount(); }

}  // namespace nuvora
