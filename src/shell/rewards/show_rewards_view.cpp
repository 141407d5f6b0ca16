/*
 * Displays rewards without paying them, which is left to the caller. `Show` opens the popup and
 * fills it with hidden tiles; the popup's clip then calls `PlayRewardsAppearAnim` to reveal them.
 */
#include "shell/rewards/show_rewards_view.h"

#include "board/flow/game_play_controller.h"
#include "engine/scene/register.h"
#include "engine/ui/button.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/ui/ui_manager.h"
#include "shell/rewards/reward_tiles.h"

namespace nuvora {

NV_REGISTER(ShowRewardsView)

void ShowRewardsView::Show(const std::vector<CommonReward>& rewards) {
    const bool pause = GamePlayController::Instance().IsInGame();
    const auto view = UIManager::Instance().OpenUI<ShowRewardsView>("UI/Popup/ShowRewardsView", pause);
    // The popup may fail to open, and then there is no content node to fill.
    if (view) RewardTiles::Create(rewards, view->_content);
}

void ShowRewardsView::StartView() {
    PopUpBaseView::StartView();
    ScrewAudioPlayer::PlayClaimRewardsSound();
}

void ShowRewardsView::AddButtonListener() {
    _receiveBtn->Clicked.Add(this, [this] {
        ClickPage("receive", "success", "show_rewards");
        Close();
    });
}

void ShowRewardsView::PlayRewardsAppearAnim() {
    // Reveals whatever stands under the content node, so that node should hold nothing but reward
    // tiles.
    for (const Ref<Node>& tile : _content->Children()) RewardTiles::Reveal(tile);
}

}  // namespace nuvora
