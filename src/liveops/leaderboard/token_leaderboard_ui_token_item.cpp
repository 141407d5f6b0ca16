/*
 * Drives the marker over the strip. Init places it at once; PlayJumpAnimation puts the hop, the
 * squashes and the change of selection on one timeline. Targets take the stage from the activity
 * when the timeline is built, so the stage has to be up to date before the call.
 */
#include "liveops/leaderboard/token_leaderboard_ui_token_item.h"

#include "engine/scene/register.h"
#include "liveops/leaderboard/token_leaderboard_activity.h"
#include "liveops/leaderboard/token_leaderboard_token_item.h"

namespace nuvora {
namespace {

constexpr float kTakeOff = 0.1f;
constexpr float kApex = 0.3f;
constexpr float kJumpTime = 0.417f;
constexpr float kJumpHeight = 0.6f;

struct Squash {
    float at;
    float seconds;
    Vec2 scale;
    /// After the landing: the height above its resting place, in world units.
    std::optional<float> lift = {};
};

// Each step starts about where the one before ends. The hop starts at 0.1 and lasts 0.417, so it
// lands at 0.517, just when the first step with a lift begins.
constexpr Squash kSquashes[] = {
    {0, 0.1f, {1.1f, 0.9f}},
    {kTakeOff, 0.2f, {0.95f, 1.1f}},
    {kApex, 0.217f, {1.1f, 0.9f}},
    {0.517f, 0.117f, {0.95f, 1.05f}, 0.075f},
    {0.633f, 0.117f, {1.025f, 0.975f}, -0.028f},
    {0.75f, 0.117f, {1, 1}, 0.f},
};

}  // namespace

NV_REGISTER(TokenLeaderboardUITokenItem)

void TokenLeaderboardUITokenItem::Init(std::shared_ptr<TokenLeaderboardActivity> activity) {
    _tokenLeaderboardActivity = std::move(activity);
    _tokenItem->Init(_tokenLeaderboardActivity, _tokenLeaderboardActivity->Stage());
    // Recorded before the marker moves: Target keeps this height and takes only x from the strip.
    _orangePos = _orange->WorldPosition();
    _orange->SetWorldPosition(Target());
}

Vec2 TokenLeaderboardUITokenItem::Target() const {
    return {_tokenItem->GetItemPosX(_tokenLeaderboardActivity->Stage()), _orangePos.y};
}

void TokenLeaderboardUITokenItem::PlayJumpAnimation() {
    // Two timelines must not move the marker at once; the new hop starts from wherever the old one
    // left it.
    _jumpAnim.Kill();
    _jumpAnim = Tween::Sequence(this).Insert(kTakeOff, Jump()).InsertCallback(kApex, [this] {
        _tokenItem->ChangeSelectItem();
    });
    for (const Squash& step : kSquashes) {
        _jumpAnim.Insert(step.at, Tween::ScaleTo(_orange, step.scale, step.seconds));
        if (step.lift) _jumpAnim.Insert(step.at, Tween::MoveTo(_orange, Target() + Vec2(0, *step.lift), step.seconds));
    }
}

Tween TokenLeaderboardUITokenItem::Jump() const {
    // Start and target are captured now, so a later change of stage does not bend a hop under way.
    return Tween::Value(_orange, 0, 1, kJumpTime,
                        [marker = _orange, from = _orange->WorldPosition(), to = Target()](float t) {
                            // The parabola 4ht(1 - t) is 0 at both ends and peaks at t = 0.5 with
                            // 4 * 0.6 * 0.25 = 0.6.
                            marker->SetWorldPosition(Lerp(from, to, t) + Vec2(0, 4 * kJumpHeight * t * (1 - t)));
                        });
}

}  // namespace nuvora
