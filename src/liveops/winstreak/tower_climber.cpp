/*
 * Moves the mascot by changing its parent node, its clip and its height together. Rest puts it
 * under the tower's node, while FlyUp and Stall put it under the screen's node for the time it is
 * in the air. Flights and falls are chains of clip, tween and timer callbacks that end in Rest
 * again, so the mascot rejoins the tower once it has arrived.
 */
#include "liveops/winstreak/tower_climber.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/register.h"
#include "engine/tween/tween.h"
#include "foundation/core/timer.h"

namespace nuvora {
namespace {

constexpr const char* kStand = "daiji01";
constexpr const char* kHover = "daiji02";
constexpr const char* kTakeOff = "qifei01";
constexpr const char* kFly = "qifei02";
constexpr const char* kArrive = "qifei03";
constexpr const char* kStall = "xialuo01";
constexpr const char* kFall = "xialuo02";
constexpr const char* kLand = "xialuo03";

constexpr float kRiseTime = 1;
// Longer than the rise, so the flying clip runs on for 0.33 seconds at full height before the
// arrival clip.
constexpr float kFlightTime = 1.33f;
/// For a fall from the first floor, which has gathered no speed.
constexpr float kShortFallSpeed = 980;

}  // namespace

NV_REGISTER(TowerClimber)

void TowerClimber::Stand() {
    Rest(kStand, false);
    _shadowAni->Play("Idle");
    Place(_towerStickRoot, GroundY);
}

void TowerClimber::Hover(float height) {
    Rest(kHover, true);
    _shadowAni->Play("DisIdle");
    Place(_flyingRoot, height);
}

void TowerClimber::Place(const Ref<Node>& parent, float height) {
    // The height is then set in the new parent's own coordinates, and the sideways position is
    // kept.
    GetNode().SetParent(parent, Keep::Local);
    GetNode().SetPosition({GetNode().Position().x, height});
}

void TowerClimber::StickToTower() { GetNode().SetParent(_towerStickRoot); }

void TowerClimber::Rest(const char* clip, bool isUp) {
    _skeleton->Play(clip, true);
    weiqi->SetActive(isUp);
    StickToTower();
}

void TowerClimber::FlyUp(bool fromGround, float height, Action scroll) {
    GetNode().SetParent(_flyingRoot);
    weiqi->SetActive(true);
    yanwu_pen->SetActive(true);
    if (!fromGround) return Fly(height, scroll);
    // From the ground, the rise and the tower's scroll wait for the take-off clip to end, so that
    // both start together in Fly.
    _skeleton->Play(kTakeOff, false, this, [this, height, scroll] { Fly(height, scroll); });
}

void TowerClimber::Fly(float height, const Action& scroll) {
    _shadowAni->Play("Disappear");
    Tween::LocalMoveY(this, height, kRiseTime);
    _skeleton->Play(kFly, true);
    scroll();
    Timer::DelayAction(this, kFlightTime,
                       [this] { _skeleton->Play(kArrive, false, this, [this] { Rest(kHover, true); }); });
}

void TowerClimber::Stall() {
    GetNode().SetParent(_flyingRoot);
    yanwu_hei->SetActive(true);
    weiqi->SetActive(false);
    _skeleton->Play(kStall, false);
    _skeleton->Queue(kFall, true);
}

void TowerClimber::FallTo(float height, float fallTime) {
    Stall();
    Tween::LocalMoveY(this, height, fallTime).OnComplete(this, [this] { Rest(kHover, true); });
}

void TowerClimber::FallToGround(float lastFloorTime) {
    Stall();
    // Speed gained in free fall: 0.5 seconds give 0.5 * 1960 = 980. A time of 0 would give a speed
    // of 0, and Land divides by it.
    const float speed = lastFloorTime > 0 ? lastFloorTime * Gravity : kShortFallSpeed;
    Timer::DelayAction(this, lastFloorTime, [this, speed] { Land(speed); });
}

void TowerClimber::Land(float speed) {
    _shadowAni->Play("Appear");
    // Covers the 620 - 260 = 360 units to the ground at that speed, about 0.37 seconds at 980. The
    // landing clip follows once the mascot is down.
    Tween::LocalMoveY(this, GroundY, (FlyingY - GroundY) / speed).OnComplete(this, [this] {
        _skeleton->Play(kLand, false, this, [this] { Rest(kStand, false); });
    });
}

}  // namespace nuvora
