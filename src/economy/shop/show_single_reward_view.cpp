/*
 * Opens a popup for one granted thing and fills it in. The reward starts out hidden, and an event
 * in the popup's clip reveals it through PlayRewardsAppearAnim.
 */
#include "economy/shop/show_single_reward_view.h"

#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/ui/ui_manager.h"
#include "shell/rewards/reward_tiles.h"

namespace nuvora {

NV_REGISTER(ShowSingleRewardView)

Ref<ShowSingleRewardView> ShowSingleRewardView::Show(Asset<Sprite> sprite, const std::string& countStr) {
    const auto view = UIManager::Instance().OpenUI<ShowSingleRewardView>("UI/Shop/ShowSingleRewardView");
    // The popup may fail to open; the caller then gets the empty reference back.
    if (view) view->Init(std::move(sprite), countStr);
    return view;
}

void ShowSingleRewardView::Init(Asset<Sprite> sprite, const std::string& countStr) {
    // Hidden until the clip's event, so the reward doesn't show ahead of its animation.
    _reward->SetActive(false);
    _icon->SetSprite(std::move(sprite));
    // Comes after SetSprite because the native size is that of the sprite.
    _icon->SetNativeSize();
    _count->SetText(countStr);
}

void ShowSingleRewardView::StartView() {
    PopUpBaseView::StartView();
    ScrewAudioPlayer::PlayClaimRewardsSound();
}

void ShowSingleRewardView::AddButtonListener() {
    _receiveBtn->Clicked.Add(this, [this] {
        ClickPage("receive", "success", "show_rewards");
        Close();
    });
}

void ShowSingleRewardView::PlayRewardsAppearAnim() { RewardTiles::Reveal(_reward); }

}  // namespace nuvora
