#include "shell/mail/mail_rewards_view.h"

#include <utility>

#include "board/data/player_data_controller.h"
#include "economy/fly/fly_animation_manager.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/core/event_util.h"
#include "foundation/core/timer.h"
#include "foundation/localisation/localization_controller.h"
#include "foundation/resources/resource_load_helper.h"
#include "foundation/ui/ui_manager.h"
#include "shell/home/coin_panel.h"
#include "shell/home/home_view.h"
#include "shell/rewards/reward_item.h"

namespace nuvora {
namespace {

constexpr int kPerRow = 3;
constexpr float kWideSpacing = 330;
constexpr float kSpacing = 270;
constexpr float kRowCentreX = -24;
constexpr float kOnlyRowY = 22;
constexpr float kLowerRowY = -82;
constexpr float kUpperRowY = 150;

constexpr float kHiddenScale = 0.1f;
constexpr float kPeakScale = 1.1f;
constexpr float kGrowTime = 1.f / 6;
constexpr float kSettleTime = 7.f / 60;
constexpr float kFlyStagger = 2.f / 60;
constexpr float kFlyTime = 1;

/// From the middle of its row, in places.
float Offset(int place, int rowLength) { return static_cast<float>(place) - static_cast<float>(rowLength - 1) / 2; }

void PlayCoinChangeAnim() { EventUtil::Trigger(Events::PlayCoinChangedAnim); }

}  // namespace

NV_REGISTER(MailRewardsView)

void MailRewardsView::Show(const MailModel& mail) {
    if (const auto view = UIManager::Instance().OpenUI<MailRewardsView>("UI/Popup/MailRewardsView")) view->Init(mail);
}

void MailRewardsView::Init(MailModel mail) {
    _mailModel = std::move(mail);
    _rewards = _mailModel.Rewards();
    PlayerDataController::Instance().AddRewards(_rewards, {"mail"});
}

Vec2 MailRewardsView::GetRewardItemPos(int index, int count) {
    if (count < kPerRow) return {Offset(index, count) * kWideSpacing, 0};
    if (index >= kPerRow) return {Offset(index % kPerRow, count - kPerRow) * kSpacing + kRowCentreX, kUpperRowY};
    return {Offset(index, kPerRow) * kSpacing + kRowCentreX, count == kPerRow ? kOnlyRowY : kLowerRowY};
}

void MailRewardsView::StartView() {
    PopUpBaseView::StartView();
    ScrewAudioPlayer::PlayClaimRewardsSound();
}

void MailRewardsView::AddButtonListener() { _receiveBtn->Clicked.Add(this, &MailRewardsView::OnReceiveBtnClicked); }

void MailRewardsView::InitView() {
    _tmpTitle->SetText(Localize(_mailModel.title));
    _tmpDes->SetText(Localize(_mailModel.content));
    const int count = static_cast<int>(_rewards.size());
    for (int i = 0; i < count; ++i) {
        const auto item = Instantiate<RewardItem>(ResourceLoadHelper::LoadTemplate("UI/Common/CommonRewardItem"), _content);
        item->Init(_rewards[i]);
        item->GetNode().SetScale(kHiddenScale);
        item->GetNode().SetPosition(GetRewardItemPos(i, count));
        item->GetNode().SetActive(false);
        _rewardItems.push_back(item);
    }
}

void MailRewardsView::OnAppearAnimEnd() {
    for (const Ref<Node>& item : _content->Children()) {
        item->SetActive(true);
        Tween::Sequence(item)
            .Append(Tween::ScaleTo(item, kPeakScale, kGrowTime))
            .Append(Tween::ScaleTo(item, 1.f, kSettleTime));
    }
}

void MailRewardsView::OnReceiveBtnClicked() {
    ClickPage("receive", "success", "mail");
    Close();
}

void MailRewardsView::PlayItemFlyAnimation() {
    const Ref<CoinPanel> counter = UIManager::Instance().GetHomeView()->GetCoinPanel();
    counter->OverrideSorting(true);
    for (size_t i = 0; i < _rewardItems.size(); ++i) {
        if (_rewards[i].rewardItem != EnumRewardItem::Coins) {
            _rewardItems[i]->FlyToTarget(kFlyStagger * static_cast<float>(i));
            continue;
        }
        Node& coins = _rewardItems[i]->GetNode();
        coins.SetActive(false);
        FlyAnimationManager::PlayLevelCompleteFlyCoinAnimation(_rewards[i].count, coins.WorldPosition(),
                                                               counter->TsfCoin()->WorldPosition(), PlayCoinChangeAnim);
    }
    Timer::DelayAction(this, kFlyTime, [this] { Close(); });
    Timer::DelayAction(counter, kFlyTime, [counter] { counter->OverrideSorting(false); });
}

}  // namespace nuvora
