/*
 * Shows one floor of the tower and, where the floor completes a stage, the box with that stage's
 * rewards. SetItemData works out the floor's stage and stores it in _stage, which the box, the
 * bubble and the claim then use; it is -1 on a floor without a box. A tap on the box either plays
 * the jump and then claims, or opens a bubble listing the rewards. The bubble closes by itself
 * after a hold of two seconds.
 */
#include "liveops/winstreak/tower_item.h"

#include <fmt/core.h>

#include <utility>

#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/resources/resource_load_helper.h"
#include "liveops/winstreak/streak_reward_item.h"
#include "liveops/winstreak/win_streak_activity.h"
#include "services/analytics/behavior_tracker_util.h"
#include "shell/home/click_out_side_close.h"
#include "shell/rewards/show_rewards_view.h"

namespace nuvora {
namespace {

constexpr float kBubbleHold = 2;

/// Empty for a kind that the bubble has no picture for.
std::string_view RewardTemplate(EnumRewardItem kind) {
    switch (kind) {
        case EnumRewardItem::Coins:
            return "UI/WinStreak/Rewards/CoinReward";
        case EnumRewardItem::InfiniteLife:
            return "UI/WinStreak/Rewards/InfiniteReward";
        case EnumRewardItem::Hole:
        case EnumRewardItem::Hammer:
        case EnumRewardItem::Magnet:
            return "UI/WinStreak/Rewards/ToolReward";
        default:
            return {};
    }
}

}  // namespace

NV_REGISTER(TowerItem)

void TowerItem::ShowPaid(const RewardPairs& paid) {
    std::vector<CommonReward> rewards;
    // The pairs carry the kind as a plain value, so it is cast back to the enum that the rewards
    // view expects.
    for (const auto& [kind, count] : paid) rewards.emplace_back(static_cast<EnumRewardItem>(kind), count);
    if (!rewards.empty()) ShowRewardsView::Show(rewards);
}

void TowerItem::OnWake() {
    _rewardBubble->SetActive(false);
    _checkMark->SetActive(false);
    _btnBox->Clicked.Add(this, &TowerItem::OnBoxClicked);
}

void TowerItem::SetItemData(int progress, std::shared_ptr<WinStreakActivity> activity, std::string from) {
    _activity = std::move(activity);
    _from = std::move(from);
    _greenNum->SetText(std::to_string(progress));
    _blueNum->SetText(std::to_string(progress));
    // Follows the level last animated and not the progress itself, so a floor does not look
    // finished before the animation has got to it.
    SetFinishState(_activity->winStreakData.LastPlayAnimationLevel() >= progress);

    const auto place = _activity->PlaceOf(progress);
    // A remainder of 0 means that the floor completes a stage. The stage is counted from 1 there
    // and from 0 here: stage 3 with remainder 0 gives index 2, while a remainder of 1 gives -1.
    // The old index is kept to compare with below.
    const int before = std::exchange(_stage, place.remainProgress == 0 ? place.stage - 1 : -1);
    _goLayer->SetActive(_stage >= 0);
    if (_stage < 0) return;
    _checkMark->SetActive(_activity->HasStageClaimed(_stage));
    // The box picture and the reward list are rebuilt when the stage has changed; a refresh of the
    // same stage leaves them alone.
    if (_stage != before) SetRewardData();
}

void TowerItem::SetFinishState(bool finished) {
    _finished = finished;
    _goNormal->SetActive(!finished);
    _goFinished->SetActive(finished);
}

void TowerItem::SetRewardData() {
    const SingleRewardConfig& config = _activity->Stages()[_stage];
    const Asset<Sprite> box = ResourceLoadHelper::LoadAtlasSprite("WinStreak", fmt::format("Ws_Box{0}", config.type));
    if (box) _rewardBox->SetSprite(box);
    // Clears the rewards of the stage shown before, which would otherwise stay in the bubble
    // beside the new ones.
    DestroyChildren(*_rewardRoot);
    for (const CommonRewardConfig& entry : config.reward) {
        const CommonReward reward(entry);
        const std::string_view key = RewardTemplate(reward.rewardItem);
        // Kinds without a template are left out of the bubble.
        if (!key.empty()) Instantiate<StreakRewardItem>(key, _rewardRoot)->SetReward(reward);
    }
}

void TowerItem::OnBoxClicked() {
    BehaviorTrackerUtil::Instance().ClickActivityPage("box", _from, "home", *_activity);
    // Both are needed: a stage that can be claimed still opens the bubble while its floor is not
    // shown as finished.
    if (_finished && _activity->CanClaimStageReward(_stage)) {
        PlayClaimAnim();
    } else {
        OpenRewardsBubble();
    }
}

void TowerItem::PlayClaimAnim() {
    // A second tap during the jump must not start another one.
    if (_sqClaim) return;
    _rewardBubble->SetActive(false);
    const auto squash = [this](Vec2 scale, float time) {
        return Tween::ScaleTo(_rewardBox, scale, time).Ease(Ease::InOutSine);
    };
    // The inserted moves are timed to the squashes. The box rises at 0.1333, when the first squash
    // ends, and falls from 0.3, after the third (0.1333 + 0.0833 + 0.0833). The claim waits for
    // the whole sequence.
    _sqClaim = Tween::Sequence(this)
                   .Append(squash({1.15f, 0.75f}, 0.1333f))
                   .Append(squash({0.975f, 0.975f}, 0.0833f))
                   .Append(squash({0.8f, 1.2f}, 0.0833f))
                   .Append(squash({1, 1}, 0.1833f))
                   .Insert(0.1333f, Tween::RotateTo(_rewardBox, -20, 0.1667f))
                   .Insert(0.3f, Tween::RotateTo(_rewardBox, 23, 0.0833f))
                   .Insert(0.3833f, Tween::RotateTo(_rewardBox, 10, 0.0667f))
                   .Insert(0.1333f, Tween::MoveBy(_rewardBox, {0, 124}, 0.1667f))
                   .Insert(0.3f, Tween::MoveBy(_rewardBox, {0, -105}, 0.1833f))
                   .OnComplete(this, [this] { Claim(); });
}

void TowerItem::Claim() {
    // The tower may have paid it while the box was in the air.
    if (_activity->CanClaimStageReward(_stage)) {
        ShowPaid(_activity->ClaimStageReward(_stage, WinStreakActivity::kClaimSource));
    }
    // Set whether it was paid here or by the tower.
    _checkMark->SetActive(true);
}

void TowerItem::OpenRewardsBubble() {
    if (_stage < 0) return;
    // A tap while the bubble is open restarts the hold, so the earlier timer cannot close it too
    // soon.
    Timer::Cancel(_dtBubble);
    // If the bubble is just closing, this stops the shrinking, whose completion would hide the
    // bubble that is being opened.
    _sqReward.Kill();
    _rewardBubble->SetActive(true);
    _sqReward = Tween::Sequence(this)
                    .Append(Tween::ScaleTo(_rewardBubble, 1.2f, 0.1333f).From(0.1f))
                    .Append(Tween::ScaleTo(_rewardBubble, 1.f, 0.1167f));
    _dtBubble = Timer::DelayAction(this, kBubbleHold, [this] {
        CloseRewardsBubble();
        _btnBox->GetNode().Get<ClickOutSideClose>()->closeAction = WhileAlive(this, [this] { CloseRewardsBubble(); });
    });
}

void TowerItem::CloseRewardsBubble() {
    // _dtBubble also marks the bubble as open: it is set on opening and cleared here, so a second
    // close does nothing.
    if (!_dtBubble) return;
    Timer::Cancel(std::exchange(_dtBubble, nullptr));
    _sqReward.Kill();
    _sqReward =
        Tween::ScaleTo(_rewardBubble, 0.f, 0.1333f).OnComplete(this, [this] { _rewardBubble->SetActive(false); });
}

}  // namespace nuvora
