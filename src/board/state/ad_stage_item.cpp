#include "board/state/ad_stage_item.h"

#include "ads/game/ad_show_controller.h"
#include "board/flow/game_play_controller.h"
#include "board/state/game_state.h"
#include "engine/scene/register.h"
#include "engine/tween/tween.h"
#include "foundation/ui/ui_manager.h"

namespace nuvora {
namespace {

constexpr Vec2 kMoveOut{0, 600};
constexpr float kMoveOutTime = 1;

}  // namespace

NV_REGISTER(AdStageItem)

void AdStageItem::Init(int index, std::function<void(int, Vec2)> onClick) {
    _index = index;
    _clickComplete = std::move(onClick);
}

// No ad is offered that could not pay out.
void AdStageItem::OnColliderDown(const PointerEvent&) {
    const GamePlayController& driver = GamePlayController::Instance();
    if (driver.Status() != GameStatus::Ongoing || !driver.CurrentGameState().HasNextStage()) return;
    AdShowController::TryToShowRewardAd(
        "ad_stage", WhileAlive(this, [this] { OnAdWatched(); }),
        [] { UIManager::Instance().OpenUI("UI/Popup/NoAdsView"); }, "");
}

// The ad took the focus, so the level may still be paused when it reports.
void AdStageItem::OnAdWatched() {
    GamePlayController::Instance().WhenOngoing(
        WhileAlive(this, [this] { _clickComplete(_index, GetNode().LocalPosition()); }));
}

void AdStageItem::PlayMoveOutAnim() {
    Tween::MoveBy(&GetNode(), kMoveOut, kMoveOutTime).Ease(Ease::InOutSine).OnComplete(this, [this] {
        Destroy(GetNode());
    });
}

}  // namespace nuvora
