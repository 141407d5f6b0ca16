/*
 * Lays out one badge for each multiplier and moves the selection among them. Init comes first,
 * since it stores the activity and creates the badges. A change of stage is planned ahead as
 * delayed calls counted in frames, one for each badge on the way. Stage numbers are turned into
 * badges by BadgeOf, whose null result makes callers skip the stage or return zero.
 */
#include "liveops/leaderboard/token_leaderboard_token_item.h"

#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "foundation/core/timer.h"
#include "liveops/leaderboard/token_leaderboard_activity.h"
#include "liveops/leaderboard/token_leaderboard_token_scale_item.h"

namespace nuvora {
namespace {

// Badges overlap, since each has room round it for its selected look.
constexpr float kLeftInterval = -13;
constexpr float kRightInterval = -13;
constexpr float kSpacing = -66;
constexpr float kItemWidth = 220;
// From one badge's left edge to the next: 220 - 66 = 154.
constexpr float kPitch = kItemWidth + kSpacing;
constexpr float kHeight = 115;

constexpr int kLeaveFrames = 3;
// Half of a badge's pass at 60 frames a second, so the next badge starts when the one before is at
// its brightest.
constexpr int kPassFrames = 10;
// The badge's select animation has two parts of 13/60 s, which make 26 frames at 60 a second.
constexpr int kSelectFrames = 26;
constexpr float kLightStagger = 5 / 60.f;
constexpr Vec2 kFlyOffset{0, 1};

}  // namespace

NV_REGISTER(TokenLeaderboardTokenItem)

void TokenLeaderboardTokenItem::Init(std::shared_ptr<TokenLeaderboardActivity> activity, int initStage) {
    _tokenLeaderboardActivity = std::move(activity);
    const std::vector<int>& multipliers = _tokenLeaderboardActivity->ScoreIncreaseInfo();
    const int count = static_cast<int>(multipliers.size());
    // Five badges need 4 * 154 + 220 - 13 - 13 = 810.
    _content->SetSize({(count - 1) * kPitch + kItemWidth + kLeftInterval + kRightInterval, kHeight});
    while (std::ssize(_tokenItems) < count) _tokenItems.push_back(Instantiate<Badge>(_item, _content));
    // Badges are reused on a further Init; those beyond the new count are hidden and get no
    // multiplier.
    for (int i = 0; i < std::ssize(_tokenItems); ++i) {
        Node& badge = _tokenItems[i]->GetNode();
        badge.SetActive(i < count);
        // Centres, not edges: the first is at -13 + 110 = 97, the second at 251.
        badge.SetPosition({kLeftInterval + i * kPitch + kItemWidth / 2, 0});
        if (i < count) _tokenItems[i]->Init(i + 1, multipliers[i]);
    }
    if (const Ref<Badge> selected = BadgeOf(initStage)) selected->SetSelectState(true);
}

void TokenLeaderboardTokenItem::PlaySelectChangeAnim(int preStage, int curStage) {
    if (_tokenItems.empty()) return;
    _tokenLeaderboardActivity->FetchViewPreStage();
    if (preStage == curStage) return;
    PlayLater(0, preStage, &Badge::PlayUnselectAnim);
    const int step = curStage > preStage ? 1 : -1;
    // From stage 1 to 4: badge 1 fades from frame 0, 2 is passed at frame 3, 3 at 13, 4 is
    // selected at 23, and the light starts at 49.
    int frame = kLeaveFrames;
    for (int stage = preStage + step; stage != curStage; stage += step, frame += kPassFrames) {
        PlayLater(frame, stage, &Badge::PlaySelectMoveAnim);
    }
    PlayLater(frame, curStage, &Badge::PlaySelectAnim);
    Timer::DelayFrameAction(this, frame + kSelectFrames, [this] { PlayLightAnim(); });
}

void TokenLeaderboardTokenItem::PlayLater(int frame, int stage, void (Badge::*play)()) {
    // A stage without a badge schedules nothing, while the caller's frame count still moves on.
    if (const Ref<Badge> badge = BadgeOf(stage))
        Timer::DelayFrameAction(badge, frame, [badge, play] { (*badge.*play)(); });
}

void TokenLeaderboardTokenItem::ChangeSelectItem() {
    // Visits all badges, so the former selection is cleared too. If the current stage has no
    // badge, none stays selected.
    for (const Ref<Badge>& badge : _tokenItems)
        badge->SetSelectState(badge.Get() == BadgeOf(_tokenLeaderboardActivity->Stage()).Get());
}

void TokenLeaderboardTokenItem::PlayLightAnim() {
    float delay = 0;
    for (const Ref<Badge>& badge : _tokenItems) {
        Timer::DelayAction(badge, delay, [badge] { badge->PlayLightAnim(); });
        // Badges start 5 frames apart at 60 a second; as a flash lasts half a second, neighbouring
        // ones overlap.
        delay += kLightStagger;
    }
}

Ref<TokenLeaderboardTokenScaleItem> TokenLeaderboardTokenItem::BadgeOf(int stage) const {
    return stage >= 1 && stage <= std::ssize(_tokenItems) ? _tokenItems[stage - 1] : nullptr;
}

float TokenLeaderboardTokenItem::GetItemPosX(int stage) const { return GetItemFlyPos(stage).x; }

Vec2 TokenLeaderboardTokenItem::GetItemFlyPos(int stage) const {
    const Ref<Badge> badge = BadgeOf(stage);
    return badge ? badge->GetNode().WorldPosition() + kFlyOffset : Vec2(0);
}

}  // namespace nuvora
