/*
 * Shows the player how the period ended and hands out the reward. InitView fills in the rank,
 * score, reward and verdict, then starts the opening animation, with the claim button off until
 * that ends. A click claims at once; after it a chest only fades out, while other rewards send
 * coins to the coin panel first. The end of the closing animation opens the next screen and closes
 * this one.
 */
#include "liveops/leaderboard/token_leaderboard_claim_show_view.h"

#include "board/data/user_base_data_controller.h"
#include "economy/fly/fly_animation_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/text/text_style.h"
#include "engine/ui/button.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/core/event_util.h"
#include "foundation/core/scene_object_extension.h"
#include "liveops/framework/activity_chest_reward_item.h"
#include "liveops/leaderboard/token_leaderboard_activity.h"
#include "liveops/leaderboard/token_leaderboard_claim_view.h"
#include "liveops/leaderboard/token_leaderboard_league_tier_view.h"
#include "liveops/leaderboard/token_leaderboard_sprites.h"
#include "shell/home/coin_panel.h"
#include "shell/settings/common_avatar_name.h"

namespace nuvora {
namespace {

// A fixed number for show, not tied to the amount won.
constexpr int kFlyingCoins = 10;
// One colour for each look. Looks count from 1, so they are read at look - 1.
constexpr Color kNameColors[] = {Color::Rgb(0x8b1c11), Color::Rgb(0x205a83), Color::Rgb(0x8b3c01),
                                 Color::Rgb(0x315124)};

struct Verdict {
    const char* title;
    const char* description;
};

/// A winner of the highest tier is praised like one who moves up; only a winner reads that he topped the board.
Verdict VerdictOn(LeagueTierChangeType change, int rank) {
    if (change == LeagueTierChangeType::Upgrade) {
        return {"Star Player!", rank == 1 ? "Top of the leaderboard. You owned this round!"
                                          : "Promotion earned. Next league, here you come!"};
    }
    if (change == LeagueTierChangeType::Demote) return {"Almost There!", "Lost a little ground. Comeback starts now!"};
    // Reached when the tier stayed the same, unless ShowVerdict passed a champion off as promoted.
    return {"Keep Going!", "You held your own against other players. Just a bit more to go!"};
}

}  // namespace

NV_REGISTER(TokenLeaderboardClaimShowView)

void TokenLeaderboardClaimShowView::Show(Activity activity) {
    Open<TokenLeaderboardClaimShowView>(std::move(activity));
}

void TokenLeaderboardClaimShowView::Validate() const {
    // ShowPlayer indexes the styles and the name colours with the same look and checks neither, so
    // a list of another length is refused here.
    if (_starCountMaterials.size() != std::size(kNameColors)) throw std::runtime_error("needs a style for each look");
}

void TokenLeaderboardClaimShowView::AddButtonListener() {
    _claimBtn->Clicked.Add(this, &TokenLeaderboardClaimShowView::OnClaimClicked);
}

void TokenLeaderboardClaimShowView::InitView() {
    // The look picks the artwork for a rank, while ShowRank needs the rank itself for the number.
    ShowPlayer(RankLook(_activity->FinalRank()));
    ShowRank(_activity->FinalRank());
    ShowReward();
    ShowVerdict();
    // Off until OnAppearAnimationEnd, so that the reward can't be claimed while the screen is
    // still building up.
    _claimBtn->SetEnabled(false);
    _coinPanelCg->SetAlpha(0);
    _animator->Play("TokenLeaderboardClaimShow");
    ScrewAudioPlayer::PlayRankScoreDisplaySound();
}

void TokenLeaderboardClaimShowView::ShowPlayer(int look) {
    _infoBg1->SetSprite(LeaderboardSprite("Rank_Claim_Info_Bg_{0}_1", look));
    _infoBg2->SetSprite(LeaderboardSprite("Rank_Claim_Info_Bg_{0}_2", look));
    // Sizes are reset after the sprites are set, since they are taken from the new pictures.
    _infoBg1->SetNativeSize();
    _infoBg2->SetNativeSize();
    _avatarName->Init();
    _nameTmp->SetText(UserBaseDataController::Instance().UserName());
    _nameTmp->SetColor(kNameColors[look - 1]);
    _starBg->SetSprite(LeaderboardSprite("Flag_Num_Bg_{0}", look));
    _starCountTmp->SetText(std::to_string(_activity->FinalScore()));
    _starCountTmp->SetStyle(_starCountMaterials[look - 1]);
}

void TokenLeaderboardClaimShowView::ShowRank(int rank) {
    const bool hasMedal = RankLook(rank) <= kMedalCount;
    // The medal and the plain number exclude each other. The number's text is set in both cases,
    // but its node is hidden behind a medal.
    _top3Rank->GetNode().SetActive(hasMedal);
    if (hasMedal) _top3Rank->SetSprite(LeaderboardSprite("Rank_Medal_{0}", rank));
    _otherRank->SetActive(!hasMedal);
    _otherRankTmp->SetText(std::to_string(rank));
}

void TokenLeaderboardClaimShowView::ShowReward() {
    const RankReward entry = _activity->GetRewardInfo();
    // A chest hides the item, and an empty reward hides both. Of several rewards without a chest,
    // only the first is pictured.
    const bool showsItem = !entry.isChest && !entry.rewards.empty();
    _boxImg->GetNode().SetActive(entry.isChest);
    if (entry.isChest) _boxImg->SetSprite(ChestSprite(entry.band));
    _rewardItem->GetNode().SetActive(showsItem);
    if (showsItem) _rewardItem->Init(entry.rewards.front());
}

void TokenLeaderboardClaimShowView::ShowVerdict() {
    // Asks about the tier played, as settlement may already have moved the current one. In a
    // highest tier of 5, the winner's step to 6 is clamped back to 5 and recorded as Maintain,
    // which would give the wrong praise without this check.
    const bool isChampion =
        _activity->FinalRank() == 1 && _activity->IsHighestLeagueTier(_activity->LastLeagueTierModel());
    const Verdict verdict =
        VerdictOn(isChampion ? LeagueTierChangeType::Upgrade : _activity->TierChangeType(), _activity->FinalRank());
    SceneObjectExtension::SetLocalText(_title, verdict.title);
    SceneObjectExtension::SetLocalText(_desc, verdict.description);
}

void TokenLeaderboardClaimShowView::OnAppearAnimationEnd() {
    _claimBtn->SetEnabled(true);
    // The item's node is off when there is a chest or nothing to show, so there is nothing to
    // light then.
    if (_rewardItem->Running()) _rewardItem->Light();
}

void TokenLeaderboardClaimShowView::OnClaimClicked() {
    // Claimed before any animation, so the reward doesn't depend on the player watching to the
    // end. Hiding the button then prevents a second click.
    _activity->OnClaimBtnClicked();
    _claimBtn->GetNode().SetActive(false);
    if (_activity->GetRewardInfo().isChest) return _animator->Play("TokenLeaderboardClaimDisappear");
    FlyCoins();
}

void TokenLeaderboardClaimShowView::FlyCoins() {
    // The panel has to be visible before the coins fly, as they land on it. The hidden item still
    // gives them their starting point.
    _coinPanelCg->SetAlpha(1);
    _rewardItem->GetNode().SetActive(false);
    const auto count = [] { EventUtil::Trigger(Events::PlayCoinChangedAnim); };
    // This one touches the view when the flight is over, so it is tied to the view's life. The
    // count callback captures nothing and needs no such guard.
    const auto leave = WhileAlive(this, [this] {
        _coinPanelCg->SetAlpha(0);
        _animator->Play("TokenLeaderboardClaimDisappear2");
    });
    FlyAnimationManager::PlayStarChestFlyCoinAnimation(kFlyingCoins, _rewardItem->GetNode().WorldPosition(),
                                                       _coinPanel->TsfCoin()->WorldPosition(), count, leave);
}

void TokenLeaderboardClaimShowView::OnDisappearAnimationEnd() {
    // A chest is still to be opened, so it leads to the claim view. Coins have already been shown,
    // so the player goes straight on to the league tier.
    if (_activity->GetRewardInfo().isChest) {
        TokenLeaderboardClaimView::Show(_activity);
    } else {
        TokenLeaderboardLeagueTierView::Show(_activity);
    }
    Close();
}

}  // namespace nuvora
