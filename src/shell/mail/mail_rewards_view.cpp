/*
 * Takes one mail from opening to closing. `Show` opens the popup and hands the mail to `Init`,
 * which reads the rewards once and pays them. `InitView` then builds the texts and hidden tiles
 * from what `Init` stored, so it needs `Init` to have run first. The tiles pop up when the popup's
 * own appearance has ended.
 */
#include "shell/mail/mail_rewards_view.h"

#include <utility>

#include "board/data/player_data_controller.h"
#include "economy/fly/fly_animation_manager.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/core/event_util.h"
#include "foundation/core/timer.h"
#include "foundation/localisation/localization_controller.h"
#include "foundation/ui/ui_manager.h"
#include "shell/home/coin_panel.h"
#include "shell/home/home_view.h"
#include "shell/rewards/reward_item.h"
#include "shell/rewards/reward_tiles.h"

namespace nuvora {
namespace {

constexpr float kFlyStagger = 2.f / 60;
constexpr float kFlyTime = 1;

void PlayCoinChangeAnim() { EventUtil::Trigger(Events::PlayCoinChangedAnim); }

}  // namespace

NV_REGISTER(MailRewardsView)

void MailRewardsView::Show(const MailModel& mail) {
    // When the popup does not open, `Init` is not reached, so the mail is not paid either.
    if (const auto view = UIManager::Instance().OpenUI<MailRewardsView>("UI/Popup/MailRewardsView")) view->Init(mail);
}

void MailRewardsView::Init(MailModel mail) {
    _mailModel = std::move(mail);
    _rewards = _mailModel.Rewards();
    // Paid here rather than on the button, so the payment does not depend on how the popup is
    // closed.
    PlayerDataController::Instance().AddRewards(_rewards, {"mail"});
}

Vec2 MailRewardsView::GetRewardItemPos(int index, int count) { return RewardTiles::Position(index, count); }

void MailRewardsView::StartView() {
    PopUpBaseView::StartView();
    ScrewAudioPlayer::PlayClaimRewardsSound();
}

void MailRewardsView::AddButtonListener() { _receiveBtn->Clicked.Add(this, &MailRewardsView::OnReceiveBtnClicked); }

void MailRewardsView::InitView() {
    _tmpTitle->SetText(Localize(_mailModel.title));
    _tmpDes->SetText(Localize(_mailModel.content));
    _rewardItems = RewardTiles::Create(_rewards, _content);
}

void MailRewardsView::OnAppearAnimEnd() {
    for (const Ref<Node>& item : _content->Children()) RewardTiles::Reveal(item);
}

void MailRewardsView::OnReceiveBtnClicked() {
    ClickPage("receive", "success", "mail");
    Close();
}

// Tile i belongs to reward i, because `RewardTiles::Create` makes one tile per reward in the same
// order.
void MailRewardsView::PlayItemFlyAnimation() {
    const Ref<CoinPanel> counter = UIManager::Instance().GetHomeView()->GetCoinPanel();
    counter->OverrideSorting(true);
    for (size_t i = 0; i < _rewardItems.size(); ++i) {
        if (_rewards[i].rewardItem != EnumRewardItem::Coins) {
            _rewardItems[i]->FlyToTarget(kFlyStagger * static_cast<float>(i));
            continue;
        }
        Node& coins = _rewardItems[i]->GetNode();
        // The flying coins start from the tile's place, so the tile itself is hidden.
        coins.SetActive(false);
        FlyAnimationManager::PlayLevelCompleteFlyCoinAnimation(_rewards[i].count, coins.WorldPosition(),
                                                               counter->TsfCoin()->WorldPosition(), PlayCoinChangeAnim);
    }
    // A tile reaches its target 7/12 s after its own delay, so the thirteenth, which starts 0.4 s
    // late, still lands within this second.
    Timer::DelayAction(this, kFlyTime, [this] { Close(); });
    // Tied to the counter and not to this view, which closes at the same moment; the counter must
    // still get its sorting back.
    Timer::DelayAction(counter, kFlyTime, [counter] { counter->OverrideSorting(false); });
}

}  // namespace nuvora
