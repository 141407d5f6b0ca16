/// The mascot on the win-streak tower. At rest it moves with the tower; in the air it keeps its place on the screen
/// while the tower scrolls past.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {

class Animator;
class Skeleton;

class TowerClimber final : public Component {
public:
    /// Heights are above the bottom of the screen.
    static constexpr float GroundY = 260;
    static constexpr float FlyingY = 620;
    static constexpr float Gravity = 1960;

    void Stand();
    void Hover(float height);
    void StickToTower();
    /// `scroll` runs when the flight begins.
    void FlyUp(bool fromGround, float height, Action scroll);
    void FallTo(float height, float fallTime);
    /// It leaves the screen's middle once it has passed the first floor, after `lastFloorTime`.
    void FallToGround(float lastFloorTime);

private:
    void Place(const Ref<Node>& parent, float height);
    void Fly(float height, const Action& scroll);
    void Stall();
    void Land(float speed);
    void Rest(const char* clip, bool isUp);

    Ref<Skeleton> _skeleton;
    /// Fixed on the screen, and moving with the tower.
    Ref<Node> _flyingRoot;
    Ref<Node> _towerStickRoot;
    Ref<Animator> _shadowAni;
    /// The jets' trail, the smoke of taking off and that of falling.
    Ref<Node> weiqi;
    Ref<Node> yanwu_pen;
    Ref<Node> yanwu_hei;

    NV_COMPONENT(TowerClimber, Component, _skeleton, _flyingRoot, _towerStickRoot, _shadowAni, weiqi, yanwu_pen,
                 yanwu_hei)
};

}  // namespace nuvora
