/*
 * Flies one screw from where it was taken to its seat in a box or the holder. Move starts the "Up"
 * animation, whose event calls Fly; the end of the flight starts "Down", whose event calls Land.
 * The steps are thus driven by the animation clips, and a clip without its event would stop the
 * chain.
 */
#include "board/state/screw_anim_item.h"

#include <fmt/format.h>

#include "board/data/screw_game_config.h"
#include "board/flow/game_play_controller.h"
#include "board/world/game_action_center.h"
#include "engine/animation/animator.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/resources/resource_load_helper.h"
#include "shell/guides/unlock_manager.h"

namespace nuvora {
namespace {

constexpr float kNearDistance = 4.5f, kNearTime = 0.2f;
constexpr float kFarDistance = 13.5f, kFarTime = 0.4f;
constexpr float kSeatedScale = 1.08f;
constexpr float kGrowTime = 0.23f;
/// Above the box or holder that it sits in.
constexpr int kSeatedOrder = 5;
/// Above the guide's dimming and the box it has raised.
constexpr int kGuideOrder = 950;

Asset<Sprite> ScrewSprite(const char* piece, int type) {
    return ResourceLoadHelper::LoadSprite(fmt::format("Game/Screw/{}_{}", piece, type));
}

}  // namespace

NV_REGISTER(ScrewAnimItem)

Ref<ScrewAnimItem> ScrewAnimItem::Create(const Ref<Node>& parent, const ScrewPtr& screwModel, Vec2 position) {
    const auto item = Instantiate<ScrewAnimItem>(ResourceLoadHelper::LoadTemplate("Game/ScrewAnimItem"), parent);
    item->Init(screwModel, position);
    return item;
}

std::vector<Asset<Sprite>> ScrewAnimItem::Pictures(int screwType) {
    // The same three sprites that Init sets, so the two lists must change together.
    return {ScrewSprite("Screw_Center", screwType), ScrewSprite("Screw", screwType),
            ScrewSprite("Screw_Bottom", screwType)};
}

float ScrewAnimItem::FlightTime(float distance) {
    // A distance of 9 lies halfway between 4.5 and 13.5 and takes 0.3 s.
    return Lerp(kNearTime, kFarTime, InverseLerp(kNearDistance, kFarDistance, distance));
}

void ScrewAnimItem::Init(const ScrewPtr& screwModel, Vec2 position) {
    _screwModel = screwModel;
    _srTop->SetSprite(ScrewSprite("Screw_Center", screwModel->screw_id));
    _srBottom->SetSprite(ScrewSprite("Screw", screwModel->screw_id));
    _srBolt->SetSprite(ScrewSprite("Screw_Bottom", screwModel->screw_id));
    GetNode().SetWorldPosition(position);

    // While the first-level guide is due, the screw must show above its dimming, so it sorts at
    // the root in the UI layer.
    const bool guided = UnlockManager::Instance().IsFirstLevelGuideDue();
    SetSortAtRoot(guided);
    if (!guided) return;
    _sortingGroup->SetSortingLayer(SortingLayer::UI);
    _sortingGroup->SetSortingOrder(kGuideOrder);
}

float ScrewAnimItem::Move(Vec2 targetPos, Action onComplete) {
    _onCompleted = std::move(onComplete);
    // Set before "Up" plays, because Fly reads it when the event arrives. The returned time covers
    // the flight alone, not the clips before and after it.
    _duration = FlightTime(glm::distance(GetNode().WorldPosition(), targetPos));
    SetSortAtRoot(true);
    _ani->Play("Up");
    GameActionCenter::Instance().ScrewStartMoving(this, targetPos);
    return _duration;
}

void ScrewAnimItem::HandleAnimationEvent(const std::string& moment) {
    if (moment == "up") Fly();
    if (moment == "down") Land();
}

void ScrewAnimItem::Fly() {
    _ani->Play("xianjie");
    // Flies to the parent's origin, not to targetPos, so the item must already hang under its
    // seat. If the parent moves meanwhile, the end point moves with it.
    Tween::LocalMoveTo(&GetNode(), Vec2(0), _duration).Ease(_animationCurve).OnComplete(this, [this] {
        GameActionCenter::Instance().ScrewMovingToTarget(this);
        _ani->Play("Down");
    });
    if (ScrewGameConfig::DoubleBoxMode()) Tween::ScaleTo(&GetNode(), kSeatedScale, kGrowTime);
}

void ScrewAnimItem::Land() {
    ScrewAudioPlayer::PlayScrewCollectedSound();
    GameActionCenter::Instance().ScrewMovingCompleted(this);
    // During the guide the screw keeps its raised order after landing.
    if (!UnlockManager::Instance().IsFirstLevelGuideDue()) Settle();
    // The callback is taken out before it runs, so it fires once and may itself start another
    // Move.
    if (const Action landed = std::exchange(_onCompleted, {})) landed();
    GamePlayController::Instance().AutoHolderToStage();
}

void ScrewAnimItem::Settle() {
    // Back under its parent's sorting, so that it is drawn along with the box or holder.
    SetSortAtRoot(false);
    _sortingGroup->SetSortingLayer(SortingLayer::Default);
    _sortingGroup->SetSortingOrder(kSeatedOrder);
}

void ScrewAnimItem::SetSortAtRoot(bool flag) { _sortingGroup->SetSortAtRoot(flag); }

}  // namespace nuvora
