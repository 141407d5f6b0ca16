/*
 * Decides whether the wheel may spin, what it pays and when a new day refills it. A spin takes
 * three calls in order: OnSpinClicked settles whether it is free or costs a video, GetRandomReward
 * draws a slot without booking anything, and WinSpinRewards counts, saves and grants that slot.
 * The state sits in _data, which Init must fill before the other methods read it. UpdateSpinCount
 * and the timer for the next UTC midnight both lead to BeginDay.
 */
#include "economy/daily/daily_spin_controller.h"

#include "ads/game/ad_show_controller.h"
#include "board/data/game_base_data_controller.h"
#include "board/data/player_data_controller.h"
#include "economy/shop/show_single_reward_view.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/core/random_utils.h"
#include "foundation/core/time_utils.h"
#include "foundation/core/timer.h"
#include "liveops/framework/service_time_controller.h"
#include "services/analytics/behavior_tracker_util.h"
#include "shell/rewards/reward_helper.h"

namespace nuvora {
namespace {

int64_t ServerNow() { return ServiceTimeController::Instance().GetCurUtcSecond(); }

bool GivesFreeSpin() { return RemoteConfigCache::Live().misc_config.free_daily_spin; }

}  // namespace

void DailySpinController::Init() {
    _data.emplace();
    // A save can still hold a free spin, and a new one does by default, so the flag is cleared
    // when the config gives none.
    if (!GivesFreeSpin()) _data->SetFreeToSpin(false);
    UpdateSpinCount();
}

void DailySpinController::OnSpinClicked(const std::function<void(bool, const std::string&)>& callback) {
    if (IsMaxSpinCount()) return;
    const auto answer = [callback](bool success, const std::string& reason) {
        callback(success, reason);
        BehaviorTrackerUtil::Instance().ClickPage(reason, success ? "success" : "fail", kPage);
    };
    if (FreeToSpin()) return answer(true, "free_spin");
    AdShowController::TryToShowRewardAd(
        kPage, [answer] { answer(true, "video_spin"); }, [answer] { answer(false, "video_spin"); });
}

int DailySpinController::GetRandomReward() const { return RandomUtils::RandomWeight(_data->CurWeights()); }

void DailySpinController::WinSpinRewards(int randResult, const std::string& reason) {
    const CommonReward reward = Rewards().at(randResult);
    // Slots count from 0 but reported stages from 1: slot 2 is stage 3.
    const int stage = randResult + 1;
    // Booked before the grant, so the CurSpinCount passed to AddReward already includes this spin.
    _data->OnSpinSuccess(randResult);
    PlayerDataController::Instance().AddReward(reward, {reason, stage, static_cast<float>(CurSpinCount())});
    BehaviorTrackerUtil::Instance().ClaimActivityReward(stage, reason, *this);
    ShowSingleRewardView::Show(RewardHelper::GetRewardIcon(reward), std::to_string(reward.count));
}

void DailySpinController::UpdateSpinCount() {
    const int64_t last = GameBaseDataController::Instance().LastLaunchTime();
    if (last <= 0) return;
    if (!TimeUtils::IsSameNaturalDaySeconds(ServerNow(), last)) BeginDay();
    SetDailyTimer();
}

// Both records go into one store: either alone would let a relaunch refill the spins, or lose the refill.
void DailySpinController::BeginDay() {
    ResetSpinCount();
    _data->SaveData();
    GameBaseDataController::Instance().UpdateLastLaunchTime();
}

void DailySpinController::ResetSpinCount() {
    // The count goes first, because SetFreeToSpin raises the event on which the popup reads the
    // count again.
    _data->SetCurSpinCount(0);
    _data->SetFreeToSpin(GivesFreeSpin());
}

void DailySpinController::SetDailyTimer() {
    // Ranges from 1 second to a whole day: at 23:59:50 UTC it is 10, exactly at midnight 86400.
    const auto delay = static_cast<float>(TimeUtils::DayInSeconds - ServerNow() % TimeUtils::DayInSeconds);
    if (_dailyTimer) return _dailyTimer->Restart(delay);
    _dailyTimer = Timer::DelayAction(this, delay, [this] { OnMidnight(); }, {.useRealTime = true});
}

void DailySpinController::OnMidnight() {
    BeginDay();
    SetDailyTimer();
}

}  // namespace nuvora
