/*
 * A tap enters at `OnColliderDown`, passes to `OnTapped`, and from there to `TryCollect`, which
 * asks about cover and attributes before it hands the screw to the callback given to `Init`. Only
 * when that callback accepts does `DoCollect` mark the screw and tell the action center and the
 * jam. `_isClicked` ties the parts together: it stops a second collection, and it lets `OnDestroy`
 * tell a played screw from one that goes with its board. The display state steers the fade, the
 * token effect and the answer to a tap. `Init` must come first, since most of the rest reads the
 * model that it stores.
 */
#include "board/world/screw_item.h"

#include <fmt/core.h>

#include <type_traits>
#include <typeinfo>

#include "board/attributes/base_attribute.h"
#include "board/data/screw_game_config.h"
#include "board/flow/game_play_controller.h"
#include "board/world/game_action_center.h"
#include "board/world/jam_item.h"
#include "engine/animation/animator.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/canvas_group.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/audio/screw_vibrate_controller.h"
#include "foundation/core/event_util.h"
#include "foundation/resources/resource_load_helper.h"
#include "shell/guides/unlock_manager.h"

namespace nuvora {
namespace {

// A screw that starts in colour is fully visible after 0.5 + 0.5 = 1 second.
constexpr float kAppearDelay = 0.5f, kAppearTime = 0.5f;
constexpr float kRevealDelay = 0.95f, kRevealTime = 0.6f;
/// Leaves the screw's own layer out of the cover test.
constexpr float kDepthGap = 0.001f;

GamePlayController& Driver() { return GamePlayController::Instance(); }

}  // namespace

NV_REGISTER(ScrewItem)

void ScrewItem::Init(const ScrewPtr& screwModel, int layerId, TryCollectFunc tryCollect, JamDisplayState state) {
    _screwModel = screwModel;
    _layerId = layerId;
    _tryCollectFunc = std::move(tryCollect);
    _displayState = state;
    GetNode().SetLocalPosition(screwModel->position);

    _srMain->SetSprite(ResourceLoadHelper::LoadSprite(fmt::format("Game/Screw/Screw_{}", screwModel->screw_id)));
    _srCenter->SetEnabled(!screwModel->IsLeaderboardToken());
    // A leaderboard token has no center, so no sprite is loaded for it.
    if (_srCenter->Enabled())
        _srCenter->SetSprite(
            ResourceLoadHelper::LoadSprite(fmt::format("Game/Screw/Screw_Center_{}", screwModel->screw_id)));
    _idText->SetText(std::to_string(screwModel->id));
    _idText->GetNode().SetActive(Driver().ShowScrewId);
    // Reads the model and the display state, so both must be set by now.
    ShowTokenEffect();

    // The screw starts out invisible in every state. One that is not in colour stays so until
    // `SetDisplayState` brings it there.
    _fade->SetAlpha(0);
    if (state == JamDisplayState::Color) Tween::FadeTo(_fade, 1, kAppearTime).Delay(kAppearDelay).Ease(Ease::InOutSine);
}

void ScrewItem::PinTo(const Ref<JamItem>& jam) {
    // A pinned screw must not push jams about, so its collider becomes a trigger; a free one stays
    // solid. A null jam leaves the joint as it is.
    _overlapCollider->SetTrigger(static_cast<bool>(jam));
    if (jam) _pin->Connect(jam->Body());
}

Ref<JamItem> ScrewItem::GetConnectedJam() const {
    // The joint is the only record of the jam, so the answer follows whatever body it holds at the
    // moment, and is null when it holds none.
    return _pin->Connected() ? _pin->Connected()->GetNode().Get<JamItem>() : nullptr;
}

int ScrewItem::SortOrder() const { return _sortingGroup->SortingOrder(); }
void ScrewItem::SetSortOrder(int order) { _sortingGroup->SetSortingOrder(order); }
float ScrewItem::Opacity() const { return _fade->Alpha(); }

void ScrewItem::SetDisplayState(JamDisplayState state) {
    // Compares with the old state, so this must run before the new one is stored. Setting colour a
    // second time does not start the fade again, and leaving colour does not fade the screw out.
    if (_displayState != JamDisplayState::Color && state == JamDisplayState::Color) {
        Tween::FadeTo(_fade, 1, kRevealTime).Delay(kRevealDelay);
    }
    _displayState = state;
    ShowTokenEffect();
}

void ScrewItem::ShowTokenEffect() {
    _tokenEffect->SetActive(_screwModel->IsLeaderboardToken() && _displayState == JamDisplayState::Color);
}

bool ScrewItem::CanClick() const {
    // While the first level's guide is due, a screw that it does not point at refuses every tap.
    if (!IsOnGuide && UnlockManager::Instance().IsFirstLevelGuideDue()) return false;
    // Its display state is that of its jam, or of its layer when it has none.
    if (ScrewGameConfig::DoubleBoxMode() && _displayState != JamDisplayState::Color) return false;
    // No kind derives from an outlined collider, so its type says as much as a cast, for less: this is asked of every
    // collider on the screw's layers, for each bomb in every frame.
    static_assert(std::is_final_v<PolygonCollider>);
    const auto isJam = [](const Collider& collider) { return typeid(collider) == typeid(PolygonCollider); };
    // Stops at the first jam found. Circles, such as those of other screws, do not count as cover.
    return !Physics::AnyOverlapsCircle(OverlapCirclePosition(), OverlapRadius(), CoverFilter(), isJam);
}

Vec2 ScrewItem::OverlapCirclePosition() const { return GetNode().WorldPosition() + _overlapCollider->Offset(); }

// Takes the x scale alone, so the test area stays a circle even if the node is stretched.
float ScrewItem::OverlapRadius() const { return _overlapCollider->Radius() * GetNode().WorldScale().x; }

// For a screw at depth 5 the filter is given 0 and 4.999, so a jam at exactly the screw's own
// depth is left out.
ColliderFilter ScrewItem::CoverFilter() const { return {jamLayerMask, 0, GetNode().WorldDepth() - kDepthGap}; }

std::vector<Ref<Collider>> ScrewItem::CheckOverlapedColliders() const {
    return Physics::OverlapCircle(OverlapCirclePosition(), OverlapRadius(), CoverFilter());
}

CircleQuery ScrewItem::CoverQuery() const { return {OverlapCirclePosition(), OverlapRadius(), CoverFilter()}; }

CollectStatus ScrewItem::TryCollect() {
    // A rope sets aside cover, guide and display state, but not the attributes, nor the rule that
    // a screw is taken once.
    if ((!_collectedByLine && !CanClick()) || _isClicked || !CheckAttribute()) return CollectStatus::CannotClick;
    // On refusal nothing has been marked here, so the screw can be tapped again once there is
    // room.
    if (!_tryCollectFunc(_screwModel, this)) return CollectStatus::NoSpace;
    DoCollect();
    return CollectStatus::Success;
}

void ScrewItem::DoCollect() {
    // The flag goes up before anyone is told, so a listener that calls back into this method
    // returns at once.
    if (std::exchange(_isClicked, true)) return;
    // It lives until the end of the frame, but its flying copy has already taken its place.
    _fade->SetAlpha(0);
    GameActionCenter::Instance().ScrewCollected(GetNode().Layer(), _screwModel->id);
    if (const Ref<JamItem> jam = GetConnectedJam()) jam->OnConnectedScrewCollected();
}

void ScrewItem::CollectByLine() {
    // Set before the attributes hear of it, so that one of them asking `TryCollect` already gets
    // past the cover test.
    _collectedByLine = true;
    // Walks over a copy, because an attribute may respond by having itself removed, which would
    // invalidate an iteration over the list itself.
    for (const Ref<BaseAttribute>& attribute : std::vector(_attributes)) attribute->OnCollectedByLine();
}

void ScrewItem::OnColliderDown(const PointerEvent& event) {
    if (_isClicked || Driver().Status() != GameStatus::Ongoing || Driver().IsForbidOperation()) return;
    if (!Driver().HammerMode()) {
        if (_displayState == JamDisplayState::Color) OnTapped();
    } else if (const Ref<JamItem> jam = GetConnectedJam(); jam && _displayState != JamDisplayState::Hidden) {
        jam->OnColliderDown(event);
    }
}

void ScrewItem::OnTapped() {
    Driver().PlayClickEffect();
    // Being blocked and finding no room look the same to the player: the wrong sound and a shake.
    if (TryCollect() != CollectStatus::Success) {
        ScrewAudioPlayer::PlayScrewWrongSound();
        return _shake->Play("Shake");
    }
    ScrewAudioPlayer::PlayScrewClickSound();
    ScrewVibrateController::TryToImpact(ImpactFeedback::Light);
    GameActionCenter::Instance().ScrewClicked(_layerId, _screwModel->id);
    EventUtil::Trigger(Events::OnCollectScrewItem);
    EventUtil::Trigger(Events::OnHolderScrewCheck);
}

Ref<Node> ScrewItem::Head() const { return &_shake->GetNode(); }

void ScrewItem::AddAttribute(const Ref<BaseAttribute>& attribute) { _attributes.push_back(attribute); }

void ScrewItem::BindAttributes() {
    for (const Ref<BaseAttribute>& attribute : _attributes) attribute->Bind(this);
}

void ScrewItem::RemoveAttribute(Ref<BaseAttribute> attribute) {
    // The parameter is a copy, so it still holds the attribute after the list has let go of it.
    // One that is not in the list is not destroyed.
    if (attribute && std::erase(_attributes, attribute) > 0) DestroyNow(&attribute->GetNode());
}

const BaseAttribute* ScrewItem::FirstRefusing(const BaseAttribute* except) const {
    for (const Ref<BaseAttribute>& attribute : _attributes) {
        // Asks in the order in which the attributes were added, which also decides whose loss
        // `CheckAttributeFail` reports when several refuse.
        if (attribute.Get() != except && !attribute->CanClick()) return attribute.Get();
    }
    return nullptr;
}

FailType ScrewItem::CheckAttributeFail() const {
    const BaseAttribute* refusing = FirstRefusing(nullptr);
    return refusing ? refusing->BlockedAs() : FailType::None;
}

// One that goes with its board has not been played, and must not make the next attempt fail.
void ScrewItem::OnDestroy() {
    if (!_isClicked) return;
    Driver().ScrewDestroyed();
    Driver().CheckAllCannotClick();
}

}  // namespace nuvora
