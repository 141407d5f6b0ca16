/*
 * Switches a row between the content for others and the player's, and animates the latter.
 * Whatever touches the player's parts goes through `Own`, which makes them on first use; code that
 * serves other players' rows therefore has to check `_own` first.
 */
#include "liveops/leaderboard/token_leaderboard_rank_item.h"

#include <stdexcept>

#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/tween/tween.h"
#include "foundation/audio/screw_audio_player.h"
#include "liveops/framework/activity_models.h"
#include "services/startup/user_info_cache.h"

namespace nuvora {
namespace {

constexpr float kLiftedScale = 1.03f;
constexpr float kLiftTime = 10 / 60.f;
constexpr float kArrowDelay = 13 / 60.f;
constexpr float kDropDelay = 5 / 60.f;
constexpr float kLandedScale = 0.98f;
constexpr float kDropTime = 10 / 60.f;
constexpr float kReboundTime = 7 / 60.f;

}  // namespace

NV_REGISTER(TokenLeaderboardOwnRow)
NV_REGISTER(TokenLeaderboardRankItem)

void TokenLeaderboardRankItem::Init(const TopListModel& info, const RankReward& rewards, const RankChange& change,
                                    bool withAnim) {
    // A refill without animation may follow an interrupted lift or drop, so the glow, scale, arrow
    // and burst go back to rest.
    if (!withAnim) ResetPose();
    const bool isSelf = info.user_id == UserInfoCache::Instance().UserInfo().user_id;
    // `Self` would create the parts, so it is called only if they exist or are needed now. A row
    // that was the player's and no longer is gets them hidden.
    if (_own || isSelf) Self().GetNode().SetActive(isSelf);
    _normal->GetNode().SetActive(!isSelf);
    TokenLeaderboardRankItemContent& content = isSelf ? Self() : *_normal;
    content.Init(isSelf, info, rewards, change);
    _listRank = info.rank;
    _rank = content.Rank();
}

Image& TokenLeaderboardOwnRow::Glow() const { return *_selfAnimBg; }

TokenLeaderboardOwnRow& TokenLeaderboardRankItem::Own() {
    if (_own) return *_own;
    _own = Instantiate<TokenLeaderboardOwnRow>(_ownParts, &GetNode());
    if (!_own) throw std::runtime_error("the player's row has no parts of its own");
    // `_own` is already set here, and it must be: `ResetPose` calls `Self`, which comes back to
    // this method and would otherwise create the parts again.
    ResetPose();
    return *_own;
}

void TokenLeaderboardRankItem::ResetPose() {
    if (!_own) return;
    _own->Glow().SetAlpha(0);
    _own->Glow().GetNode().SetScale(1);
    Self().GetNode().SetScale(1);
    _own->Arrow().SetActive(false);
    _own->Burst().SetActive(false);
}

void TokenLeaderboardRankItem::PlayAppearAnim() {
    Show();
    // The contents slide inside the row, so the row's own position stays under the list's control.
    // Both are moved, whichever is active.
    SlideIn(_normal->GetNode());
    if (_own) SlideIn(Self().GetNode());
}

// The lift takes 10/60 s, then `onComplete` runs; the arrow follows at 13/60 s, and only for a
// move up.
void TokenLeaderboardRankItem::PlaySelfPickAnim(bool isUp, Action onComplete) {
    Image& glow = Own().Glow();
    Tween::Sequence(this)
        .Append(Tween::ScaleTo(&Self(), kLiftedScale, kLiftTime))
        .Join(Tween::ScaleTo(&glow, kLiftedScale, kLiftTime))
        .Join(Tween::FadeTo(&glow, 1, kLiftTime))
        .InsertCallback(kLiftTime, std::move(onComplete))
        .InsertCallback(kArrowDelay, [this, isUp] { Own().Arrow().SetActive(isUp); });
}

// Waits 5/60 s, drops in 10/60 s to slightly below full size while the glow fades, then rebounds
// in 7/60 s. `onComplete` therefore runs after 22/60 s, about 0.37 s.
void TokenLeaderboardRankItem::PlaySelfDownAnim(bool isPlayDownEffect, Action onComplete) {
    Image& glow = Own().Glow();
    Own().Arrow().SetActive(false);
    Tween::Sequence(this)
        .AppendInterval(kDropDelay)
        .AppendCallback(ScrewAudioPlayer::PlayRankScoreDownSound)
        .Append(Tween::ScaleTo(&Self(), kLandedScale, kDropTime))
        .Join(Tween::ScaleTo(&glow, kLandedScale, kDropTime))
        .Join(Tween::FadeTo(&glow, 0, kDropTime))
        .AppendCallback([this, isPlayDownEffect] { Own().Burst().SetActive(isPlayDownEffect); })
        .Append(Tween::ScaleTo(&Self(), 1, kReboundTime))
        .AppendCallback(std::move(onComplete));
}

}  // namespace nuvora
