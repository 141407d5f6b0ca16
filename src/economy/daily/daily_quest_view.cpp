/*
 * Fills the popup from the controller's state and follows the claims made in its rows. A claim
 * arrives through OnClaimClicked, which lets the bar grow; when the growth ends, the bar is
 * redrawn and the chest is checked, and if it is due this popup gives way to the chest's. The
 * bubble with the chest's contents is separate: the box button opens it, and an outside click or
 * its own countdown closes it.
 */
#include "economy/daily/daily_quest_view.h"

#include <algorithm>

#include "economy/daily/daily_quest_claim_view.h"
#include "economy/daily/daily_quest_controller.h"
#include "economy/daily/daily_quest_item.h"
#include "economy/fly/fly_animation_manager.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/core/event_util.h"
#include "foundation/core/time_utils.h"
#include "foundation/resources/resource_load_helper.h"
#include "foundation/ui/ui_manager.h"
#include "services/analytics/behavior_tracker_util.h"
#include "shell/home/chest_progress.h"
#include "shell/home/click_out_side_close.h"
#include "shell/home/coin_panel.h"
#include "shell/home/home_view.h"
#include "shell/rewards/reward_item.h"

namespace nuvora {
namespace {

constexpr Vec2 kBarSize{600, 47};
constexpr float kFillTime = 0.5f;
constexpr int kBubbleSeconds = 2;

DailyQuestController& Quests() { return DailyQuestController::Instance(); }

ChestProgress ClaimedShare() {
    return {static_cast<float>(Quests().GetProgress()), static_cast<int>(Quests().QuestProgress().size())};
}

}  // namespace

NV_REGISTER(DailyQuestView)

void DailyQuestView::AddButtonListener() {
    BoxBtn->Clicked.Add(this, &DailyQuestView::OnBoxClicked);
    CloseBtn->Clicked.Add(this, &DailyQuestView::OnCloseClicked);
}

void DailyQuestView::InitView() {
    CountDownTimer& untilNextDay = Quests().DailyQuestShowCountDownTimer;
    // Sets the text at once, so it is right before the first OnSecond arrives.
    SetCountdown(static_cast<int>(untilNextDay.GetTimeRemaining()));
    untilNextDay.OnSecond.Add(this, &DailyQuestView::SetCountdown);
    SetView();
    BehaviorTrackerUtil::Instance().ShowActivityPage(_from, "home", Quests());
}

// Coins that are cut off in flight never arrive, so the counter is settled here.
void DailyQuestView::OnDestroy() {
    // Without a claim the counter was not lifted from here, so there is nothing to settle.
    // Otherwise the flight is stopped first, then the counter is refreshed and put back in its
    // normal order.
    if (!_coinCounter) return;
    FlyAnimationManager::ForceCloseAnimView();
    EventUtil::Trigger(Events::PlayCoinChangedAnim);
    _coinCounter->OverrideSorting(false);
}

void DailyQuestView::SetCountdown(int seconds) { _tmpCountdown->SetText(TimeUtils::GetRemainTimeDHMString(seconds)); }

void DailyQuestView::SetView() {
    FillRows();
    // Also checks the chest, so a popup opened with all quests claimed and the chest unpaid goes
    // straight on to the chest's popup.
    SetFinalProgress(false);
    FillChest();
    _rtfFinalRewards->Parent()->Get<ClickOutSideClose>()->closeAction =
        WhileAlive(this, [this] { CloseRewardsBubble(); });
    _cdFinalRewardsAnim.OnCountdownEnd.Add(this, &DailyQuestView::CloseRewardsBubble);
}

void DailyQuestView::FillRows() {
    std::vector<QuestModel> quests = Quests().QuestProgress();
    // Moves claimed quests to the end and keeps the dealt order within both groups: with quest 1
    // of three claimed, the rows read 2, 3, 1.
    std::ranges::stable_partition(quests, [](const QuestModel& quest) { return !quest.hasClaimed; });
    while (_rtfContainer->ChildCount() < std::ssize(quests)) Instantiate("UI/DailyQuest/DailyQuestItem", _rtfContainer);
    for (int i = 0; i < _rtfContainer->ChildCount(); ++i) {
        const Ref<Node> row = _rtfContainer->Child(i);
        row->SetActive(i < std::ssize(quests));
        // The check also guards the index: spare rows beyond the quests were just switched off,
        // and quests[i] would read past the end for them.
        if (row->Active()) row->Get<DailyQuestItem>()->Init(quests[i], WhileAlive(this, [this] { OnClaimClicked(); }));
    }
}

void DailyQuestView::FillChest() {
    const char* icon = Quests().HasBoxClaimed() ? "DailyQuest_FinalRewardIcon_O" : "DailyQuest_FinalRewardIcon";
    _imgBox->SetSprite(ResourceLoadHelper::LoadAtlasSprite("DailyQuest", icon));
    _imgBox->SetNativeSize();
    for (const CommonReward& reward : Quests().FinalRewards())
        Instantiate<RewardItem>(_rewardItem, _rtfFinalRewards)->Init(reward);
}

void DailyQuestView::OnClaimClicked() {
    _coinCounter = UIManager::Instance().GetHomeView()->GetCoinPanel();
    SetFinalProgress(true);
}

void DailyQuestView::SetFinalProgress(bool isPlayAnim) {
    if (!isPlayAnim) {
        ClaimedShare().Draw(*_rtfProgress, kBarSize, *_tmpProgress);
        return CheckAndShowFinalReward();
    }
    ScrewAudioPlayer::PlayUIProgressBarFillSound();
    // A second claim within the half second replaces the running tween, so that two don't pull at
    // the same width.
    Tween::KillAll(_rtfProgress);
    // With two of five quests claimed the bar grows to 600 * 0.4 = 240. The number beside it and
    // the chest check wait for the end, so the last claim is seen to fill the bar before the popup
    // closes.
    Tween::SizeTo(_rtfProgress, {kBarSize.x * ClaimedShare().Share(), kBarSize.y}, kFillTime).OnComplete(this, [this] {
        SetFinalProgress(false);
    });
}

void DailyQuestView::CheckAndShowFinalReward() {
    // Opening from the callback of Close makes the chest's popup follow this one instead of lying
    // over it.
    if (Quests().GetCanShowFinalReward()) Close([] { UIManager::Instance().OpenUI(DailyQuestClaimView::kPath); });
}

void DailyQuestView::OnBoxClicked() {
    ReportClick("box");
    _rtfFinalRewards->Parent()->SetActive(true);
    _cdFinalRewardsAnim.CountDown(kBubbleSeconds);
}

void DailyQuestView::CloseRewardsBubble() {
    _rtfFinalRewards->Parent()->SetActive(false);
    // An outside click can come before the two seconds are up. Left running, the countdown could
    // then shut a bubble that was opened again in the meantime.
    _cdFinalRewardsAnim.Cancel();
}

void DailyQuestView::OnCloseClicked() {
    ReportClick("close_page");
    Close();
}

void DailyQuestView::ReportClick(const std::string& action) const {
    BehaviorTrackerUtil::Instance().ClickActivityPage(action, _from, "home", Quests());
}

}  // namespace nuvora
