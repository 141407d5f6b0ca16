/*
 * Sends a row of stars along one curve to the badge while the amount rises at the start. `Play`
 * clears what an earlier run left, fills the star slots once and puts every star's steps on the
 * one `_sequence`, whose end restores the stars and reports completion. The amount runs on a tween
 * of its own, which completion does not wait for.
 */
#include "economy/fly/token_leaderboard_get_goal_animation.h"

#include <utility>

#include "economy/fly/likeness.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/core/bezier_utils.h"
#include "foundation/core/event_util.h"

namespace nuvora {
namespace {

// A star's moments, from its own start.
constexpr float kStarInterval = 0.133f;
constexpr float kGrowTime = 0.17f;
constexpr float kTakeOff = 0.33f;
// Counted from its own start, a star has grown by 0.17 s, rests until 0.33 s and lands at 0.83 s.
constexpr float kFlightTime = 0.5f;
constexpr float kBurstTime = 0.4f;

constexpr Vec2 kCountOffset{0, 1};
constexpr Vec2 kCountRise{0, 0.65f};
constexpr int kCurveSegments = 10;

/// It bows out to the left of both ends.
std::vector<Vec2> CurveBetween(Vec2 start, Vec2 end) {
    // The bend lies 0.25 beyond the smaller x and a quarter of the way back from the end's height.
    // From (1, 0) to (3, 4) it is at (0.75, 3).
    const Vec2 bend{std::min(start.x, end.x) - 0.25f, Lerp(end.y, start.y, 0.25f)};
    return BezierUtils::GetBezierPath(start, {bend}, end, kCurveSegments);
}

}  // namespace

NV_REGISTER(TokenLeaderboardGetGoalAnimation)

void TokenLeaderboardGetGoalAnimation::Play(Vec2 startPos, Vec2 endPos, int tokenCount, Action onComplete) {
    _onComplete = std::move(onComplete);
    KillSequence();
    // Without a star or a label there is nothing to show, so the action runs at once, before
    // `Play` returns.
    if (!_star || !_count) return InvokeComplete();
    EnsureStarInstances(startPos);
    RaiseCount(startPos, tokenCount);
    // The sequence must exist before `ScheduleStar` adds to it. The stars are restored before the
    // action runs, since the action may destroy this node.
    _sequence = Tween::Sequence(this).OnComplete(this, [this] {
        RestoreVisualState();
        InvokeComplete();
    });
    const std::vector<Vec2> curve = CurveBetween(startPos, endPos);
    for (int i = 0; i < NumStars; ++i) ScheduleStar(_starInstances[i], i * kStarInterval, curve);
}

void TokenLeaderboardGetGoalAnimation::RaiseCount(Vec2 startPos, int tokenCount) {
    _count->SetText("+" + std::to_string(tokenCount));
    _count->GetNode().SetWorldPosition(startPos + kCountOffset);
    Tween::Sequence(_count)
        .Append(Tween::ScaleTo(_count, 1.1f, 13 / 60.f).From(0.f))
        .Join(Tween::FadeTo(_count, 1, 13 / 60.f).From(0.f))
        .Append(Tween::ScaleTo(_count, 1.f, 11 / 60.f))
        .Append(Tween::MoveTo(_count, kCountRise, 35 / 60.f).Relative());
}

void TokenLeaderboardGetGoalAnimation::ScheduleStar(const Ref<Node>& star, float time, const std::vector<Vec2>& curve) {
    star->SetSiblingIndex(1);  // Behind the stars that left before it.
    star->SetScale(0.2f);
    star->SetWorldPosition(curve.front());
    Instantiate(_tailEffect, star)->SetSiblingIndex(0);
    // The empty callback at `landing + kBurstTime` only stretches the sequence, so that completion
    // waits for the last burst. The star with i = 2 appears at 0.266 s, takes off at 0.596 s,
    // lands at 1.096 s and holds the sequence open until 1.496 s.
    const float landing = time + kTakeOff + kFlightTime;
    _sequence.InsertCallback(time, [star] { star->SetActive(true); })
        .Insert(time, Tween::ScaleTo(star, 1.f, kGrowTime).Ease(Ease::InOutSine))
        .Insert(time + kTakeOff, Tween::Path(star, curve, kFlightTime).Ease(Ease::InOutSine))
        .InsertCallback(landing, [this, star, end = curve.back()] { LandStar(*star, end); })
        .InsertCallback(landing + kBurstTime, [] {});
}

void TokenLeaderboardGetGoalAnimation::LandStar(Node& star, Vec2 endPos) {
    star.SetActive(false);
    // The burst hangs on this node and not on the star, which has just been switched off and would
    // hide it.
    Instantiate(_effect, &GetNode())->SetWorldPosition(endPos);
    ScrewAudioPlayer::PlayRankScoreCollectSound();
}

void TokenLeaderboardGetGoalAnimation::KillSequence() {
    std::exchange(_sequence, {}).Kill();
    for (const Ref<Node>& star : _starInstances) {
        // The slots are empty until the first `EnsureStarInstances`, and `Play` comes through here
        // before that.
        if (star) Tween::KillAll(star);
    }
}

void TokenLeaderboardGetGoalAnimation::InvokeComplete() {
    // The action is taken out before it runs, so it runs once. The event follows even without an
    // action and needs no member, as the node may be gone by then.
    if (const Action done = std::exchange(_onComplete, {})) done();
    EventUtil::Trigger(Events::TokenLeaderboardGetGoalAnimation);
}

void TokenLeaderboardGetGoalAnimation::EnsureStarInstances(Vec2 startPos) {
    // A filled first slot means the copies exist, so later plays reuse them. The original star
    // takes slot 0 and the copies join it under the same parent.
    if (_starInstances.front()) return;
    _starInstances.front() = _star;
    for (int i = 1; i < NumStars; ++i) {
        const Ref<Node> copy = _starInstances[i] = CreateLikeness(*_star, _star->Parent());
        copy->SetName(_star->Name() + "_" + std::to_string(i));
        copy->SetWorldPosition(startPos);
        copy->SetActive(false);
    }
}

// Needs every slot filled, which holds because `Play` fills them before it builds the sequence.
void TokenLeaderboardGetGoalAnimation::RestoreVisualState() {
    for (const Ref<Node>& star : _starInstances) {
        star->SetScale(1);
        star->SetActive(true);
    }
}

}  // namespace nuvora
