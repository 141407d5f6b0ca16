#include "economy/shop/show_single_reward_view.h"

#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/ui/ui_manager.h"

namespace nuvora {

NV_REGISTER(ShowSingleRewardView)

Ref<ShowSingleRewardView> ShowSingleRewardView::Show(Asset<Sprite> sprite, const std::string& countStr) {
    const auto view = UIManager::Instance().OpenUI<ShowSingleRewardView>("UI/Shop/ShowSingleRewardView");
    if (view) view->Init(std::move(sprite), countStr);
    return view;
}

void ShowSingleRewardView::Init(Asset<Sprite> sprite, const std::string& countStr) {
    _reward->SetActive(false);
    _icon->SetSprite(std::move(sprite));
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

void ShowSingleRewardView::PlayRewardsAppearAnim() {
    _reward->SetScale(0.1f);
    _reward->SetActive(true);
    Tween::Sequence(this)
        .Append(Tween::ScaleTo(_reward, 1.1f, 10 / 60.f))
        .Append(Tween::ScaleTo(_reward, 1, 7 / 60.f))
        .RealTime();
}

}  // namespace nuvora
