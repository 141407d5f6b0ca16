// What the driver does for others: counters, effects, the guide, the ticker and the gate on interstitials.
#include "ads/game/ad_reward_controller.h"
#include "ads/game/ad_show_controller.h"
#include "board/data/game_data_controller.h"
#include "board/data/player_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "board/flow/game_view.h"
#include "board/state/double_stage_area.h"
#include "board/world/game_world.h"
#include "economy/shop/shop_controller.h"
#include "engine/input/input.h"
#include "foundation/audio/haptic_manager.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/core/event_util.h"
#include "foundation/core/time_utils.h"
#include "foundation/ui/ui_manager.h"
#include "platform/network.h"
#include "services/analytics/behavior_tracker_util.h"
#include "shell/level_popups/level_complete_view.h"

namespace nuvora {
namespace {

// The first pulse comes at once, and a pause follows every pulse, the last included: 3 pulses with
// 0.1 s fall at 0, 0.1 and 0.2 s, and the routine ends at 0.3 s. A count of 0 gives none.
Routine RepeatImpact(ImpactFeedback feedback, int count, float pause) {
    for (int i = 0; i < count; ++i) {
        HapticManager::Impact(feedback);
        co_await Wait::Seconds(pause);
    }
}

/// Why no interstitial may show now, as analytics name it; empty when one may.
std::string InterstitialObstacle() {
    // The first obstacle that applies is the one reported, so the order of the tests decides what
    // analytics see when several hold at once.
    const PlayerDataController& player = PlayerDataController::Instance();
    if (ShopController::Instance().Data().IsNoAdUser()) return "remove_ads";
    // The limit itself still blocks: with a limit of 100, second 100 is refused and 101 passes.
    if (TimeUtils::GetCurrentLocalSeconds() <= player.PlayInterstitialLimit()) return "interstitial_cd";
    if (!AdRewardController::Instance().IsInterstitialReady()) return "no_ads";
    // From here on the level alone decides. Below the threshold the network check only picks the
    // name of the reason: at level 4 with a threshold of 5 it is "level_number" when online and
    // "no_connection" when not, and no ad shows either way.
    if (player.CurrentLevel() >= RemoteConfigCache::Live().misc_config.show_interstitial_level) return {};
    return Network::IsReachable() ? "level_number" : "no_connection";
}

/// Only the older win popup has a ticker.
Ref<LevelCompleteView> OlderCompleteView() {
    const Ref<Node> popup = UIManager::Instance().GetPopupUI(GamePlayController::kLevelCompleteView);
    return popup ? popup->Get<LevelCompleteView>() : nullptr;
}

}  // namespace

// The decision is reported to analytics before anything is shown. When there is an obstacle the
// callback gets false straight away, so a caller can continue its flow from the callback alone. An
// empty callback is allowed.
void GamePlayController::TryToShowInterstitial(std::function<void(bool)> callback, const std::string& place) {
    // The callback is moved into this lambda, so the parameter must not be used below; both paths
    // end through `finish`, which also counts the ads that were shown.
    const auto finish = [callback = std::move(callback)](bool shown) {
        if (shown) Increment(BehaviorTrackerUtil::Instance().data.interstitialTimesLife);
        if (callback) callback(shown);
    };
    const std::string obstacle = InterstitialObstacle();
    BehaviorTrackerUtil::Instance().ShouldShowAds(obstacle.empty(), obstacle, "interstitial");
    if (obstacle.empty()) {
        AdShowController::TryToShowInterstitialAd(finish, place);
    } else {
        finish(false);
    }
}

void GamePlayController::ClearInterstitialCD(bool isVideo) { PlayerDataController::Instance().PlayAd(isVideo); }

// The jam is taken off the counter in any case, but the event is held back once the level has no
// screws left or the world is gone.
void GamePlayController::JamDestroyed() {
    --_counters.jams;
    if (_gameWorld && _gameWorld->LevelScrewCount() > 0) EventUtil::Trigger(Events::OnJamDestroyed);
}

void GamePlayController::ScrewDestroyed() {
    // Counted before the event, so a listener that reads the counter finds this screw included.
    ++_counters.screwsTaken;
    EventUtil::Trigger(Events::OnScrewDestroyed);
}

void GamePlayController::PlayClickEffect() {
    if (_gameWorld) _gameWorld->SpawnClickEffect(Input::PointerWorld());
}

// Returns null when there is no world, so callers must test the result, as PlayDrill() does.
Ref<Node> GamePlayController::SpawnEffect(const Asset<Template>& effect, Vec2 position, Vec2 localScale) {
    return _gameWorld ? _gameWorld->SpawnEffect(effect, position, localScale) : nullptr;
}

void GamePlayController::AddEffect(const Ref<Node>& effect, Vec2 position, Vec2 localScale) {
    if (_gameWorld) _gameWorld->AddEffect(effect, position, localScale);
}

// A sign of activity from the player restarts two waits, the ticker's and the booster tip's. The
// view may be absent while the world exists, so it is tested separately.
void GamePlayController::ResetPlayerInteractionTimer() {
    if (!_gameWorld) return;
    _gameWorld->ResetScrollingTicker();
    if (const Ref<GameView> view = UIManager::Instance().GetGameView()) view->ResetToolTipTimer();
}

void GamePlayController::Impact(ImpactFeedback impactFeedback, int loopCount, float time) {
    StartRoutine(this, RepeatImpact(impactFeedback, loopCount, time));
}

Ref<StageItem> GamePlayController::GetFirstGuideStageItem() const {
    return _gameWorld ? _gameWorld->StageArea()->GetStageItemByIndex(0) : Ref<StageItem>();
}

std::vector<Ref<ScrewItem>> GamePlayController::GetFirstGuideScrewItems() const {
    // The refs are copied out in the order in which the dictionary is walked, so callers should
    // not read a position on the board into an index.
    if (!_gameWorld) return {};
    std::vector<Ref<ScrewItem>> items;
    for (const auto& [id, item] : _gameWorld->DicScrewItem()) items.push_back(item);
    return items;
}

void GamePlayController::HighlightLayers(bool highlight) {
    if (_gameWorld) _gameWorld->HighlightLayers(highlight);
}

void GamePlayController::HighlightHolder(bool highlight) {
    if (_gameWorld) _gameWorld->HighlightHolder(highlight);
}

void GamePlayController::CloseScrollingTicker() {
    if (_gameWorld) _gameWorld->CloseScrollingTicker();
}

// The world's ticker and the older win popup's are both set, each only if it exists, so the caller
// need not know which one is on screen.
void GamePlayController::SetScrollingTickerState(bool isPause) {
    if (_gameWorld) _gameWorld->SetScrollingTickerState(isPause);
    if (const Ref<LevelCompleteView> view = OlderCompleteView()) view->SetScrollingTickerState(isPause);
}

void GamePlayController::ShowScrollingTickerImmed(int index) {
    const std::vector<TickerLine>& lines = GameDataController::Instance().TickerData().AllModels();
    // An index outside the list is ignored: with 3 lines, 0 to 2 are accepted.
    if (index < 0 || index >= std::ssize(lines)) return;
    // During play the line goes to the world's ticker, and the world must exist in this status. In
    // any other status it goes to the older win popup, or nowhere if that is not open.
    if (Status() == GameStatus::Ongoing) return _gameWorld->ShowScrollingTickerImmed(*lines[index]);
    if (const Ref<LevelCompleteView> view = OlderCompleteView()) view->ShowScrollingTickerImmed(*lines[index]);
}

}  // namespace nuvora
