/*
 * Pays the reward when the content is first shown, and on a tap closes the popup and sends the
 * coins flying. The claimed amount is kept from Claim until OnBgClicked, as the activity has moved
 * on by then. Initialize must come first, since it supplies the callbacks and clears the last
 * claim.
 */
#include "liveops/pinata/pinata_view_reward_content.h"

#include <algorithm>

#include "economy/fly/fly_animation_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "foundation/core/event_util.h"
#include "foundation/ui/ui_manager.h"
#include "liveops/pinata/pinata_activity.h"
#include "liveops/pinata/pinata_sprites.h"
#include "shell/home/coin_panel.h"
#include "shell/home/home_view.h"

namespace nuvora {

NV_REGISTER(PinataView_RewardContent)

void PinataView_RewardContent::Initialize(std::shared_ptr<PinataActivity> activity, Action closeView,
                                          std::function<int()> getExtraClickCount) {
    _activity = std::move(activity);
    _closeView = std::move(closeView);
    _getExtraClickCount = std::move(getExtraClickCount);
    _hasClaimedReward = false;
    _claimedCoinCount = 0;
}

void PinataView_RewardContent::RefreshRewardText(int extraClickCount) {
    if (_hasClaimedReward) return;
    SetPinataSprite(_getCoinIconImage, "Texture/Egg_Rewards", std::min(_activity->CurrentTaskIndex(), kPinataEggCount));
    _getCoinIconImage->SetNativeSize();
    _getCoinCount->SetText(std::to_string(_activity->GetCurrentRewardCount(extraClickCount)));
}

void PinataView_RewardContent::SetVisible(bool visible) {
    GetNode().SetActive(visible);
    if (!visible) return;
    // Showing the content again replays the animation without paying twice.
    if (!_hasClaimedReward) Claim();
    _rewardAnimator->Play("Pinata_huode");
}

void PinataView_RewardContent::Claim() {
    const int taps = _getExtraClickCount();
    // The amount has to be drawn before the flag is set, because RefreshRewardText does nothing
    // afterwards. The same tap count is used for the text and the payment, so the two agree.
    RefreshRewardText(taps);
    _hasClaimedReward = true;
    _claimedCoinCount = _activity->ClaimCurrentStageReward(taps);
}

void PinataView_RewardContent::OnBgClicked() {
    // Read while the popup is still open, as the coins take off from where the icon was.
    const Vec2 start = _getCoinIconImage->GetNode().WorldPosition();
    _closeView();
    // Whatever wanted to close it meanwhile had to wait for the popup.
    _activity->TryCloseActivity();

    const Ref<HomeView> home = UIManager::Instance().GetHomeView();
    // With nothing paid or no home view there is no flight, but the popup has closed all the same.
    if (_claimedCoinCount <= 0 || !home) return;
    FlyAnimationManager::PlayLevelCompleteFlyCoinAnimation(_claimedCoinCount, start,
                                                           home->GetCoinPanel()->TsfCoin()->WorldPosition(),
                                                           [] { EventUtil::Trigger(Events::PlayCoinChangedAnim); });
}

}  // namespace nuvora
