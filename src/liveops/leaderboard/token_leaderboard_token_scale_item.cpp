/*
 * Blends a badge between its plain look and the selected look above it. A Pose holds both scales
 * and the blend. The selection animations set a starting pose at once, append tweens to the next
 * poses, and leave the final state to Rest in the kill callback, so one that is cut short does not
 * stay half faded. The light is separate and touches only its own image.
 */
#include "liveops/leaderboard/token_leaderboard_token_scale_item.h"

#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "liveops/leaderboard/token_leaderboard_sprites.h"

namespace nuvora {
namespace {

constexpr int kRightEndStage = 5;
// At these scales each look has the size of the other.
constexpr float kPlainGrown = 1.35f;
constexpr float kSelectedShrunk = 0.72f;
constexpr float kChangeTime = 13 / 60.f;
constexpr float kPassTime = 10 / 60.f;
constexpr float kLightAlpha = 0.5f;
constexpr float kLightTime = 0.25f;

}  // namespace

NV_REGISTER(TokenLeaderboardTokenScaleItem)

void TokenLeaderboardTokenScaleItem::Init(int stage, int count) {
    // Stage 1 gets background 1, stage 5 gets 3, and the others share 2.
    const int style = stage == 1 ? 1 : stage == kRightEndStage ? 3 : 2;
    _bg->SetSprite(LeaderboardSprite("Rank_Bat_Bg{0}", style));
    // The light copies the background's picture to match its outline, and stays transparent until
    // PlayLightAnim.
    _lightAnimImg->SetSprite(_bg->GetSprite());
    _lightAnimImg->SetAlpha(0);
    _selectBg->SetSprite(LeaderboardSprite("Rank_Bat_Bg{0}_Select", style));
    for (const Ref<Text>& label : {_bgNum, _selectedBgNum}) label->SetText(fmt::format("x{0}", count));
    SetSelectState(false);
}

void TokenLeaderboardTokenScaleItem::SetSelectState(bool isSelected) {
    _selectBg->GetNode().SetActive(isSelected);
    // Neighbours overlap, so the selected badge has to be drawn over them.
    if (isSelected) GetNode().MoveToFront();
}

void TokenLeaderboardTokenScaleItem::PlayUnselectAnim() {
    // The plain look starts invisible at 1.35, about the selected look's size, and both shrink
    // together while they crossfade. The selected look must already be active, since nothing here
    // activates it.
    SetPose({kPlainGrown, 1, 1});
    AppendPose(Tween::Sequence(this).OnKill(this, [this] { Rest(false); }), {1, kSelectedShrunk, 0}, kChangeTime);
}

void TokenLeaderboardTokenScaleItem::PlaySelectMoveAnim() {
    constexpr Pose kUntouched{1, 0.77f, 0};
    constexpr Pose kTouched{1.1f, 0.8f, 1};
    SetSelectState(true);
    SetPose(kUntouched);
    // The badge is only passed, so it rests unselected although the selected look was switched on
    // above.
    const Tween sequence = Tween::Sequence(this).OnKill(this, [this] { Rest(false); });
    AppendPose(sequence, kTouched, kPassTime);
    AppendPose(sequence, kUntouched, kPassTime);
}

void TokenLeaderboardTokenScaleItem::PlaySelectAnim() {
    constexpr Pose kOvershot{kPlainGrown, 1.04f, 1};
    SetSelectState(true);
    SetPose({1, kSelectedShrunk, 0});
    const Tween sequence = Tween::Sequence(this).OnKill(this, [this] { Rest(true); });
    AppendPose(sequence, kOvershot, kChangeTime);
    // Only the selected look settles, from 1.04 to 1. The plain one is already transparent, and
    // Rest resets its scale.
    sequence.Append(Tween::ScaleTo(_selectBg, 1, kChangeTime));
}

void TokenLeaderboardTokenScaleItem::PlayLightAnim() {
    Tween::Sequence(this)
        .Append(Tween::FadeTo(_lightAnimImg, kLightAlpha, kLightTime))
        .Append(Tween::FadeTo(_lightAnimImg, 0, kLightTime));
}

void TokenLeaderboardTokenScaleItem::SetPose(Pose pose) {
    _bg->GetNode().SetScale(pose.plainScale);
    // The two alphas add up to 1: a selection of 0.25 leaves the plain look at 0.75.
    _bgCg->SetAlpha(1 - pose.selection);
    _selectBg->GetNode().SetScale(pose.selectedScale);
    _selectedBgCg->SetAlpha(pose.selection);
}

void TokenLeaderboardTokenScaleItem::AppendPose(const Tween& sequence, Pose pose, float seconds) const {
    // The first tween waits for the pose before it, and the joined ones run alongside, so a whole
    // pose takes `seconds` once.
    sequence.Append(Tween::ScaleTo(_bg, pose.plainScale, seconds))
        .Join(Tween::FadeTo(_bgCg, 1 - pose.selection, seconds))
        .Join(Tween::ScaleTo(_selectBg, pose.selectedScale, seconds))
        .Join(Tween::FadeTo(_selectedBgCg, pose.selection, seconds));
}

void TokenLeaderboardTokenScaleItem::Rest(bool isSelected) {
    SetPose({1, 1, 1});
    // The pose above made the plain look transparent. It has to be opaque at rest, because
    // SetSelectState only toggles the look on top and would otherwise uncover nothing.
    _bgCg->SetAlpha(1);
    _selectBg->GetNode().SetActive(isSelected);
}

}  // namespace nuvora
