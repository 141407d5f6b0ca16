/*
 * Plays the chest popup from the closed lid to the payout. InitView creates the reward tiles at
 * zero size with both buttons off; after the delay ShowRewards throws the tiles into a row, and
 * the buttons come on as they land. Claim pays once and closes at once, while ClaimDouble waits
 * for the video's callback, pays twice and stays open until the counts have been seen to double.
 * The granting itself lies with DailyQuestController, which ignores a claim for a chest already
 * paid.
 */
#include "economy/daily/daily_quest_claim_view.h"

#include "ads/game/ad_show_controller.h"
#include "economy/daily/daily_quest_controller.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/core/event_util.h"
#include "foundation/core/timer.h"
#include "foundation/localisation/localization_controller.h"
#include "shell/rewards/reward_item.h"

namespace nuvora {
namespace {

/// When the popup's clip lifts the lid.
constexpr float kOpenDelay = 1.25f;
constexpr float kThrowTime = 25 / 60.f;
constexpr float kGrowTime = 1 / 3.f;
constexpr float kStartScale = 0.4f;
/// In world units, above the chest.
constexpr Vec2 kMouth{0, 1};
constexpr float kHalfSpacing = 150;
constexpr float kRewardsY = 300;
/// Long enough to see the counts double.
constexpr float kDoubledCloseDelay = 61 / 60.f;

}  // namespace

NV_REGISTER(DailyQuestClaimView)

void DailyQuestClaimView::AddButtonListener() {
    _btnAd->Clicked.Add(this, &DailyQuestClaimView::ClaimDouble);
    _btnClaim->Clicked.Add(this, &DailyQuestClaimView::Claim);
}

void DailyQuestClaimView::InitView() {
    ScrewAudioPlayer::PlayClaimRewardsSound();
    SetButtonsOn(false);
    for (const CommonReward& reward : DailyQuestController::Instance().FinalRewards()) {
        const auto item = Instantiate<RewardItem>(_templateItem, _tsfRewardsContent);
        item->Init(reward);
        item->GetNode().SetScale(0);
        _rewardItems.push_back(item);
    }
    _txtClaimX2->SetText(Localize("Claim") + " x2");
    Timer::DelayAction(this, kOpenDelay, [this] { ShowRewards(); });
}

void DailyQuestClaimView::ShowRewards() {
    ScrewAudioPlayer::PlayChestOpenSound();
    const auto count = static_cast<int>(_rewardItems.size());
    // The interval lasts as long as the throw, so the buttons come on at the landing, even when
    // there are no tiles to throw.
    const Tween spill = Tween::Sequence(this).AppendInterval(kThrowTime).AppendCallback([this] { SetButtonsOn(true); });
    for (int k = 0; k < count; ++k) {
        Node& item = _rewardItems[k]->GetNode();
        item.SetWorldPosition(_tsfChest->WorldPosition() + kMouth);
        // Centres the row on x = 0 with neighbours 300 apart: three tiles land at -300, 0 and 300,
        // two at -150 and 150.
        const Vec2 place{(2 * k - count + 1) * kHalfSpacing, kRewardsY};
        spill.Insert(0, Tween::LocalMoveTo(item, place, kThrowTime).Ease(Ease::OutBack));
        spill.Insert(0, Tween::ScaleTo(item, 1.f, kGrowTime).From(kStartScale).Ease(Ease::OutSine));
    }
}

void DailyQuestClaimView::SetButtonsOn(bool on) {
    _btnAd->SetInteractable(on);
    _btnClaim->SetInteractable(on);
}

void DailyQuestClaimView::Claim() {
    SetButtonsOn(false);
    DailyQuestController::Instance().DailyQuestClaimFinalReward(false);
    Close();
}

void DailyQuestClaimView::ClaimDouble() {
    AdShowController::TryToShowRewardAd("dailyquest_box", WhileAlive(this, [this] { OnVideoWatched(); }), {});
}

void DailyQuestClaimView::OnVideoWatched() {
    // The popup may have been closed during the video, for instance by the change of day, when the
    // controller's chest is already the next one.
    if (IsClosed()) return;
    SetButtonsOn(false);
    DailyQuestController::Instance().DailyQuestClaimFinalReward(true);
    // The grant is already done here, so the delay holds back just the closing.
    Timer::DelayAction(this, kDoubledCloseDelay, [this] { Close(); });
    for (const Ref<RewardItem>& item : _rewardItems) item->Double();
}

void DailyQuestClaimView::OnClose() {
    _rewardItems.clear();
    SetButtonsOn(false);
    DestroyChildren(*_tsfRewardsContent);
}

void DailyQuestClaimView::PlayCoinChangeAnim() { EventUtil::Trigger(Events::PlayCoinChangedAnim); }

}  // namespace nuvora
