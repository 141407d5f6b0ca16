/*
 * Passes calls from the game flow on to the header, the booster bar and the counters, and answers
 * where things on screen are, so that effects can fly there. On waking it subscribes to the events
 * for falling jams, landed tokens and popups, and hides the panels that are called up later.
 * Init() then sets it up for a level and brings the token counter and the ticker's pause up to
 * date. Effects are made under one node and placed by turning world positions into that node's
 * space.
 */
#include "board/flow/game_view.h"

#include "ads/game/ad_reward_controller.h"
#include "board/data/game_data_controller.h"
#include "board/data/player_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "board/flow/scrolling_ticker_item.h"
#include "board/flow/tools_area.h"
#include "board/flow/top_bar.h"
#include "board/world/game_action_center.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/core/event_util.h"
#include "foundation/core/timer.h"
#include "foundation/resources/resource_load_helper.h"
#include "foundation/ui/ui_manager.h"
#include "liveops/leaderboard/token_leaderboard_tip_view.h"
#include "platform/log.h"
#include "platform/time.h"
#include "shell/home/coin_panel.h"
#include "shell/home/life_panel.h"

namespace nuvora {

NV_REGISTER(GameView)

void GameView::OnWake() {
    GameActionCenter::Instance().OnJamFallScreenBottom.Add(this, &GameView::JamFallScreenBottom);
    EventUtil::Subscribe(Events::OnLeaderboardTokenFlyAnimCompleted, this, &GameView::OnLeaderboardTokenFlyAnimEnd);
    // Opening and closing share one handler, because CheckCover() reads the current pause state
    // instead of toggling. With two popups open, closing one therefore does not by itself release
    // the ticker.
    EventUtil::Subscribe(Events::PopUpViewOpened, this, &GameView::CheckCover);
    EventUtil::Subscribe(Events::OnPopUpViewClosed, this, &GameView::CheckCover);
    ActivateLifePanel(false);
    ActivateCoinPanel(false);
    InitLeaderboardToken();
}

void GameView::OnDestroy() {
    // The driver may already be gone when the view is destroyed, so it is looked up and tested
    // here.
    if (const auto driver = Scene::Find<GamePlayController>()) driver->CloseScrollingTicker();
    _toolsArea->CloseTip();
    // The time scale is global and would outlast this view, so it is put back to normal.
    Time::SetScale(1);
}

void GameView::Init() {
    // The booster bar stays hidden on the level with index 0.
    _toolsArea->GetNode().SetActive(PlayerDataController::Instance().CurLevelIndex() != 0);
    _topBar->Init();
    // The banner is held back while the leaderboard tip is on screen.
    if (!TokenLeaderboardTipView::isShowing) AdRewardController::Instance().DisplayBanner();
    _txtDebugInfo->GetNode().SetActive(false);
    CheckLeaderboardToken();
    CheckCover();
}

void GameView::InitTimeLimit(float timeLimit) { _topBar->InitTimeLimit(timeLimit); }
void GameView::UpdateTimeLimit(float leftTime) { _topBar->UpdateTimeLimit(leftTime); }

void GameView::UpdateTools() { _toolsArea->UpdateTools(); }
void GameView::ResetToolTipTimer() { _toolsArea->ResetToolsTip(); }

Vec2 GameView::GetToolIconPosition(EnumRewardItem type) const { return _toolsArea->GetToolIconPosition(type); }
Vec2 GameView::CoinIconPos() const { return _coinIconTrans->WorldPosition(); }
float GameView::BoxInitPosX() const { return _tfBoxInit->WorldPosition().x; }

void GameView::ActivateLifePanel(bool flag) { _lifePanel->GetNode().SetActive(flag); }

// It shows the balance of this moment, so that coins granted right afterwards are counted when they have flown in.
void GameView::ActivateCoinPanel(bool flag) {
    _coinPanel->GetNode().SetActive(flag);
    // The number is refreshed on hiding as well as on showing.
    _coinPanel->SetCoinNum(PlayerDataController::Instance().Coin());
}

bool GameView::IsLifePanelActive() const { return _lifePanel->GetNode().Active(); }
bool GameView::IsCoinPanelActive() const { return _coinPanel->GetNode().Active(); }
void GameView::ShowCoinAddBtn(bool show) { _coinPanel->SetAddBtnShow(show); }

void GameView::ActivateLeaderboardToken(bool isActive) {
    if (_leaderboardTokenPanel) _leaderboardTokenPanel->SetActive(isActive);
}

void GameView::CheckLeaderboardToken() {
    const bool hasToken = GameDataController::Instance().HasLeaderboardToken();
    ActivateLeaderboardToken(hasToken);
    if (hasToken) UpdateLeaderboardTokenCount();
}

// Shows collected and target, for example "3/10". The text is optional in the scene, and without
// it there is nothing to update.
void GameView::UpdateLeaderboardTokenCount() {
    if (!_txtLeaderboardTokenCount) return;
    const GameDataController& data = GameDataController::Instance();
    _txtLeaderboardTokenCount->SetText(
        fmt::format("{}/{}", data.CollectedLeaderboardTokenCount(), data.LeaderboardTargetTokenCount()));
}

// The data counted the token when it was picked up; the text follows only now, as the token lands.
// Effect and icon are each optional. The icon's bounce takes 1/15 + 1/12 + 1/10 = 0.25 s and ends
// at scale 1.
void GameView::OnLeaderboardTokenFlyAnimEnd() {
    UpdateLeaderboardTokenCount();
    if (_leaderboardTokenEffect) _leaderboardTokenEffect->Play();
    if (!_leaderboardTokenIcon) return;
    Tween::Sequence(this)
        .Append(Tween::ScaleTo(_leaderboardTokenIcon, 0.85f, 1 / 15.f))
        .Append(Tween::ScaleTo(_leaderboardTokenIcon, 1.05f, 1 / 12.f))
        .Append(Tween::ScaleTo(_leaderboardTokenIcon, 1, 0.1f));
}

void GameView::CheckCover() {
    GamePlayController::Instance().SetScrollingTickerState(UIManager::Instance().CheckGameUIPause());
}

Tween GameView::PlayScrollingTickerAnimation(const ScrollingTickerModel& model, Vec2 startPos, Action completeAction) {
    // Only the height of `startPos` is used; the lane stays at x = 0.
    _tickerLane->SetPosition({0, _effects->ToLocal(startPos).y});
    return scrollingTicker->Scroll(model, *_tickerLane, 0, std::move(completeAction));
}

void GameView::JamFallScreenBottom(Vec2 screenPosition) {
    const auto burst =
        Instantiate<ParticleEmitter>(ResourceLoadHelper::LoadTemplate("Game/Effect/JamFall_lizi"), _particles);
    if (!burst) return;
    // The jam has gathered speed since it was timed, and its top is a little lower than the edge it passed.
    const Vec2 position = Camera::ScreenToWorld(screenPosition);
    // The higher of the two heights wins, so the burst is not hidden by the dock: with the dock's
    // top at -5, a jam at -6 bursts at -5.
    burst->GetNode().SetWorldPosition({position.x, std::max(position.y, BoardSightBottom())});
    burst->Play();
    // The burst is removed after its own duration, so bursts do not pile up under the particle
    // node.
    Timer::DelayAction(this, burst->Duration(), [burst] { DestroyNodeOf(burst); });
}

// World heights grow upwards, so the maximum is the dock's top edge.
float GameView::BoardSightBottom() const { return _dock->WorldRect().max.y; }

// Gives null if either the template or the root is missing, and logs at most one warning, with the
// template tested first.
Ref<Node> GameView::SpawnUiEffect(const Asset<Template>& effect) {
    if (!effect) Log::Warning("[GameView] Effect template is null.");
    if (effect && !_effects) Log::Warning("[GameView] Effects root is null.");
    return effect && _effects ? Instantiate(effect, _effects) : nullptr;
}

// A null effect is ignored, so the result of SpawnUiEffect() can be passed on untested.
void GameView::SetUiEffectWorldPosition(const Ref<Node>& effect, Vec2 worldPosition) {
    if (effect && _effects) effect->SetPosition(_effects->ToLocal(worldPosition));
}

}  // namespace nuvora
