#include "shell/rewards/show_rewards_view.h"

#include "board/flow/game_play_controller.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/ui/ui_manager.h"
#include "shell/rewards/reward_item.h"

namespace nuvora {
namespace {

constexpr int kColumns = 3;
constexpr float kPairSpacing = 330;
constexpr Vec2 kCell{270, 232};
/// Tiles carry their count to the right, so full rows stand a little to the left.
constexpr float kRowCentre = -24;
constexpr float kSingleRowY = 22;
constexpr float kLowestRowY = -82;
/// The room that the template gives the tiles; longer lists shrink into it.
constexpr int kRowsThatFit = 2;

int RowsFor(int count) { return (count + kColumns - 1) / kColumns; }

}  // namespace

NV_REGISTER(ShowRewardsView)

void ShowRewardsView::Show(const std::vector<CommonReward>& rewards) {
    const bool pause = GamePlayController::Instance().IsInGame();
    UIManager::Instance().OpenUI<ShowRewardsView>("UI/Popup/ShowRewardsView", pause)->Fill(rewards);
}

Vec2 ShowRewardsView::TilePosition(int index, int count) {
    const int row = index / kColumns;
    const float column = index % kColumns - (std::min(kColumns, count - row * kColumns) - 1) / 2.f;
    if (count < kColumns) return {column * kPairSpacing, 0};
    const float level = row - (RowsFor(count) - kRowsThatFit) / 2.f;
    return {kRowCentre + column * kCell.x, count == kColumns ? kSingleRowY : kLowestRowY + level * kCell.y};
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

void ShowRewardsView::Fill(const std::vector<CommonReward>& rewards) {
    const int count = static_cast<int>(rewards.size());
    _content->SetScale(static_cast<float>(kRowsThatFit) / std::max(kRowsThatFit, RowsFor(count)));
    for (int i = 0; i < count; ++i) {
        const Ref<Node> tile = Instantiate("UI/Common/CommonRewardItem", _content);
        tile->Get<RewardItem>()->Init(rewards[i]);
        tile->SetScale(0.1f);
        tile->SetPosition(TilePosition(i, count));
        tile->SetActive(false);
    }
}

void ShowRewardsView::PlayRewardsAppearAnim() {
    for (const Ref<Node>& tile : _content->Children()) {
        tile->SetActive(true);
        Tween::Sequence(tile)
            .RealTime()
            .Append(Tween::ScaleTo(tile, 1.1f, 1 / 6.f))
            .Append(Tween::ScaleTo(tile, 1.f, 7 / 60.f));
    }
}

}  // namespace nuvora
