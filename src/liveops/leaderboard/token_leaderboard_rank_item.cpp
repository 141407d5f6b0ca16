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

NV_REGISTER(TokenLeaderboardRankItem)

void TokenLeaderboardRankItem::Init(const TopListModel& info, const RankReward& rewards, const RankChange& change,
                                    bool withAnim) {
    if (!withAnim) ResetPose();
    const bool isSelf = info.user_id == UserInfoCache::Instance().UserInfo().user_id;
    if (_self || isSelf) Self().GetNode().SetActive(isSelf);
    _normal->GetNode().SetActive(!isSelf);
    TokenLeaderboardRankItemContent& content = isSelf ? Self() : *_normal;
    content.Init(isSelf, info, rewards, change);
    _listRank = info.rank;
    _rank = content.Rank();
}

TokenLeaderboardRankItemContent& TokenLeaderboardRankItem::Self() {
    if (_self) return *_self;
    _self = Instantiate<TokenLeaderboardRankItemContent>(_ownContent, &GetNode());
    if (!_self) throw std::runtime_error("the player's row has no content");
    _self->GetNode().SetName("Own");
    _self->GetNode().SetSiblingIndex(_selfAnimBg->GetNode().SiblingIndex() + 1);
    return *_self;
}

void TokenLeaderboardRankItem::ResetPose() {
    _selfAnimBg->SetAlpha(0);
    _selfAnimBg->GetNode().SetScale(1);
    if (_self) _self->GetNode().SetScale(1);
    _selfUpObj->SetActive(false);
    _rankEffect->SetActive(false);
}

void TokenLeaderboardRankItem::PlayAppearAnim() {
    Show();
    SlideIn(_normal->GetNode());
    if (_self) SlideIn(_self->GetNode());
}

void TokenLeaderboardRankItem::PlaySelfPickAnim(bool isUp, Action onComplete) {
    Tween::Sequence(this)
        .Append(Tween::ScaleTo(&Self(), kLiftedScale, kLiftTime))
        .Join(Tween::ScaleTo(_selfAnimBg, kLiftedScale, kLiftTime))
        .Join(Tween::FadeTo(_selfAnimBg, 1, kLiftTime))
        .InsertCallback(kLiftTime, std::move(onComplete))
        .InsertCallback(kArrowDelay, [this, isUp] { _selfUpObj->SetActive(isUp); });
}

void TokenLeaderboardRankItem::PlaySelfDownAnim(bool isPlayDownEffect, Action onComplete) {
    _selfUpObj->SetActive(false);
    Tween::Sequence(this)
        .AppendInterval(kDropDelay)
        .AppendCallback(ScrewAudioPlayer::PlayRankScoreDownSound)
        .Append(Tween::ScaleTo(&Self(), kLandedScale, kDropTime))
        .Join(Tween::ScaleTo(_selfAnimBg, kLandedScale, kDropTime))
        .Join(Tween::FadeTo(_selfAnimBg, 0, kDropTime))
        .AppendCallback([this, isPlayDownEffect] { _rankEffect->SetActive(isPlayDownEffect); })
        .Append(Tween::ScaleTo(&Self(), 1, kReboundTime))
        .AppendCallback(std::move(onComplete));
}

}  // namespace nuvora
