/// The screw that the player sees leave the board: it lifts, flies to the hole whose child it is, twists in, and stays
/// there as that hole's screw.
#pragma once

#include <string>
#include <vector>

#include "base/math.h"
#include "board/model/screw_model.h"
#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace nuvora {

class Animator;
class SortingGroup;
class SpriteRenderer;
struct Sprite;

enum class ScrewAnimItemState { MovingToHolder, StillInHolder, MovingToStage, StillInStage };

class ScrewAnimItem final : public Component {
public:
    /// A new one from its template, shown at a world position.
    static Ref<ScrewAnimItem> Create(const Ref<Node>& parent, const ScrewPtr& screwModel, Vec2 position);
    /// In seconds, for a distance in world units.
    static float FlightTime(float distance);
    /// Those of a flying screw of that type.
    static std::vector<Asset<Sprite>> Pictures(int screwType);

    void Init(const ScrewPtr& screwModel, Vec2 position);
    /// Starts the flight and returns the time it spends in the air. `targetPos` is where its parent is.
    float Move(Vec2 targetPos, Action onComplete);
    /// "up" ends the lift, and "down" the landing.
    void HandleAnimationEvent(const std::string& moment);

    int ID() const { return _screwModel->id; }
    /// Set by the holder or the box.
    ScrewAnimItemState ItemState() const { return _itemState; }
    void UpdateScrewAnimItemState(ScrewAnimItemState state) { _itemState = state; }
    void SetSortAtRoot(bool flag);
    /// Sorts with its box or holder again, as part of it.
    void Settle();

private:
    void Fly();
    void Land();

    Ref<SpriteRenderer> _srTop;
    Ref<SpriteRenderer> _srBottom;
    Ref<SpriteRenderer> _srBolt;
    Ref<Animator> _ani;
    Ref<SortingGroup> _sortingGroup;
    Curve _animationCurve;
    ScrewAnimItemState _itemState = ScrewAnimItemState::MovingToHolder;
    ScrewPtr _screwModel;
    Action _onCompleted;
    float _duration = 0;

    NV_COMPONENT(ScrewAnimItem, Component, _srTop, _srBottom, _srBolt, _ani, _sortingGroup, _animationCurve,
                 HandleAnimationEvent)
};

}  // namespace nuvora
