/*
 * Draws one quest row and carries out its two buttons. Init keeps a copy of the quest, so after a
 * successful claim the row has to mark its own copy before it redraws. DoClaim leaves the decision
 * to the controller and, when a reward comes back, updates the row, tells the popup and starts the
 * flight, in that order.
 */
#include "economy/daily/daily_quest_item.h"

#include "board/flow/game_play_controller.h"
#include "economy/daily/daily_quest_controller.h"
#include "economy/daily/daily_quest_view.h"
#include "economy/fly/fly_animation_manager.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "foundation/core/event_util.h"
#include "foundation/core/scene_object_extension.h"
#include "foundation/ui/ui_manager.h"
#include "services/analytics/behavior_tracker_util.h"
#include "shell/home/chest_progress.h"
#include "shell/home/coin_panel.h"
#include "shell/home/home_view.h"
#include "shell/level_popups/level_popup_steps.h"
#include "shell/rewards/reward_item.h"

namespace nuvora {
namespace {

constexpr Vec2 kBarSize{303, 42};

void FlyCoinsToCounter(int count) {
    const Ref<HomeView> home = UIManager::Instance().GetHomeView();
    const Ref<CoinPanel> counter = home->GetCoinPanel();
    // Lifts the counter for the flight and puts it back when the flight ends. If the popup goes
    // away first, DailyQuestView::OnDestroy puts it back instead.
    counter->OverrideSorting(true);
    FlyAnimationManager::PlayLevelCompleteFlyCoinAnimation(
        count, home->GetNode().WorldPosition(), counter->TsfCoin()->WorldPosition(),
        [] { EventUtil::Trigger(Events::PlayCoinChangedAnim); },
        WhileAlive(counter, [counter] { counter->OverrideSorting(false); }));
}

}  // namespace

NV_REGISTER(DailyQuestItem)

void DailyQuestItem::Init(const QuestModel& questModel, Action onClaimClicked) {
    _questModel = questModel;
    _onClaimClicked = std::move(onClaimClicked);
    SetUI();
    SetButton();
}

// The listeners are not added in Init, because the popup may call Init again on a row it reuses
// and each click would then run twice.
void DailyQuestItem::OnFirstFrame() {
    _btnClaim->Clicked.Add(this, &DailyQuestItem::DoClaim);
    _btnGo->Clicked.Add(this, &DailyQuestItem::DoGo);
}

void DailyQuestItem::SetUI() {
    _rewardItem->Init(_questModel.reward);
    SceneObjectExtension::SetLocalText(_tmpTitle, _questModel.showTip, _questModel.needCount);
    const auto done = static_cast<float>(std::min(_questModel.hasCount, _questModel.needCount));
    ChestProgress{done, _questModel.needCount}.Draw(*_rtfProgress, kBarSize, *_tmpProgress);
}

// A quest at 2 of 5 shows the go button, at 5 of 5 the claim button, and once claimed just the
// mark.
void DailyQuestItem::SetButton() {
    _goClaimed->SetActive(_questModel.hasClaimed);
    _btnClaim->GetNode().SetActive(_questModel.CanClaim());
    _btnGo->GetNode().SetActive(!_questModel.hasClaimed && !_questModel.IsFinished());
}

void DailyQuestItem::DoGo() {
    ReportClick("play");
    // Without a life no level starts and the quest popup stays open.
    if (!LevelPopupSteps::HasLife()) return LevelPopupSteps::ShowOutOfLife();
    GamePlayController::TrueStartGame("DailyQuest");
    UIManager::Instance().CloseUIWithoutLayer(DailyQuestView::kPath);
}

void DailyQuestItem::DoClaim() {
    ReportClick("claim");
    const auto reward = DailyQuestController::Instance().DailyQuestClaimOneTaskReward(_questModel.id);
    if (!reward) return;
    _questModel.hasClaimed = true;
    GetNode().MoveToFront();
    SetButton();
    PlayDoneAnim();
    // Comes before the flight, because the popup's callback stores the coin counter that its
    // OnDestroy needs to settle coins cut off on their way.
    if (_onClaimClicked) _onClaimClicked();
    FlyReward(*reward);
}

void DailyQuestItem::PlayDoneAnim() {
    // The mark overshoots to 1.1 in a third of a second and settles at 1 in a sixth, half a second
    // in all.
    Tween::Sequence(this)
        .Append(Tween::ScaleTo(_tfDone, 1.1f, 1 / 3.f).From(0.1f))
        .Append(Tween::ScaleTo(_tfDone, 1.f, 1 / 6.f));
}

void DailyQuestItem::FlyReward(const CommonReward& reward) const {
    if (reward.rewardItem == EnumRewardItem::Coins) return FlyCoinsToCounter(reward.count);
    Node& tile = _rewardItem->GetNode();
    FlyAnimationManager::PlayCommonFlyAnimation(&tile, tile.WorldPosition());
}

void DailyQuestItem::ReportClick(const std::string& action) const {
    BehaviorTrackerUtil::Instance().ClickActivityPage(action, _from, "home", DailyQuestController::Instance());
}

}  // namespace nuvora
