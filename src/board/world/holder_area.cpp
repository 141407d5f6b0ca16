/*
 * Keeps the holes in a list from left to right, so that a hole's place in the list is its index. A
 * screw fills its hole in two steps: `screw` is set when it is sent, `landed` when its flight
 * ends. Once every hole has the first, input is closed; once every hole has the second, the driver
 * hears that the row is full. Clearing a hole undoes both and opens input again. `Init` has to run
 * before holes are added, because a new hole and the tray are placed by the outermost ones.
 */
#include "board/world/holder_area.h"

#include "board/flow/game_play_controller.h"
#include "board/state/game_state.h"
#include "board/state/screw_anim_item.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "foundation/core/timer.h"
#include "foundation/resources/resource_load_helper.h"
#include "platform/log.h"

namespace nuvora {
namespace {

constexpr float kHoleSpacing = 1.3f;
/// From the middle of an outer hole to the end of the tray.
constexpr float kTrayMargin = 0.95f;
constexpr float kTrayGrowTime = 0.3f;
constexpr float kFullReportDelay = 1.f / 12;
constexpr float kMagnetY = -1, kMagnetScale = 1.25f, kMagnetTime = 5.f / 12;
constexpr float kWarningFadeOutTime = 1.f / 3;
constexpr Color kHideColor = Color::White().WithAlpha(0);

GamePlayController& Driver() { return GamePlayController::Instance(); }

}  // namespace

NV_REGISTER(HolderArea)

void HolderArea::Init() {
    // The list is emptied before the nodes go, so a landing reported afterwards finds no hole and
    // is dropped.
    for (const Hole& hole : std::exchange(_holes, {})) {
        if (hole.screw) DestroyNow(&hole.screw->GetNode());
    }
    // A hole added at the head took sibling index 0, so the extra ones must be gone before
    // children 0 to 4 are taken as the first five.
    for (const Ref<Node>& hole : std::exchange(_extraHoles, {})) DestroyNow(hole);
    for (int i = 0; i < InitHoleNum; ++i) AddHoleToList(GetNode().Child(i), false);
    FitTray(0);
}

void HolderArea::AddHoleToList(const Ref<Node>& node, bool toHead) {
    const Ref<SpriteRenderer> warning = node->Child(0)->Get<SpriteRenderer>();
    warning->SetColor(kHideColor);
    _holes.insert(toHead ? _holes.begin() : _holes.end(), {node, warning});
}

void HolderArea::AddNewHoleToHolder(bool toHead, bool needAni) {
    const Ref<Node> hole = Instantiate(ResourceLoadHelper::LoadTemplate("Game/HolderHole"), &GetNode());
    const Vec2 neighbour = (toHead ? _holes.front() : _holes.back()).node->LocalPosition();
    hole->SetLocalPosition(neighbour + Vec2(toHead ? -kHoleSpacing : kHoleSpacing, 0));
    // The new hole is not in the list yet: with five holes the tail index is 5, just behind the
    // last.
    hole->SetSiblingIndex(toHead ? 0 : HoleCount());
    hole->Get<Animator>()->Play(needAni ? "Open" : "Idle");
    _extraHoles.push_back(hole);
    AddHoleToList(hole, toHead);
    FitTray(needAni ? kTrayGrowTime : 0);
}

// With outer holes at -2.6 and 2.6 the tray is 5.2 + 1.9 = 7.1 wide around 0; a sixth at 3.9 makes
// it 8.4 wide around 0.65.
void HolderArea::FitTray(float seconds) {
    const float left = _holes.front().node->LocalPosition().x, right = _holes.back().node->LocalPosition().x;
    const auto getWidth = [this] { return _tray->Size().x; };
    const auto setWidth = [this](float width) { _tray->SetSize({width, _tray->Size().y}); };
    // A stretch still under way would go on setting the same position and width.
    Tween::KillAll(_tray);
    const Tween fit =
        Tween::Sequence(_tray)
            .Append(Tween::LocalMoveX(_tray, (left + right) / 2, seconds).Ease(Ease::OutBack))
            .Join(Tween::To(_tray, getWidth, setWidth, right - left + 2 * kTrayMargin, seconds).Ease(Ease::OutBack));
    if (seconds == 0) fit.Complete();
}

void HolderArea::AddScrewToHolder(int index, const ScrewPtr& screw, Vec2 startPos) {
    Driver().CurrentGameState().PutScrewIntoHolder(screw);
    Hole& hole = _holes.at(index);
    const Ref<ScrewAnimItem> item = hole.screw = ScrewAnimItem::Create(hole.node, screw, startPos);
    item->UpdateScrewAnimItemState(ScrewAnimItemState::MovingToHolder);
    item->Move(hole.node->WorldPosition(), WhileAlive(this, [this, item, screw] { OnLanded(item, screw); }));
    // Asked once the hole is marked as taken, and before the row is counted, so that a screw which
    // moves on at once does not close input.
    Driver().TryHolderScrewToStage(index);
    if (std::ranges::all_of(_holes, [](const Hole& each) { return static_cast<bool>(each.screw); }))
        Driver().SetForbidOperation(true);
}

// The hole is looked up anew: one added at the head during the flight has shifted every index.
void HolderArea::OnLanded(const Ref<ScrewAnimItem>& item, const ScrewPtr& screw) {
    const auto hole = std::ranges::find(_holes, item.Get(), [](const Hole& each) { return each.screw.Get(); });
    // The hole was cleared during the flight.
    if (hole == _holes.end()) return;
    hole->landed = screw;
    item->UpdateScrewAnimItemState(ScrewAnimItemState::StillInHolder);
    // Four screws landed and a fifth in the air do not yet count as full, though input is already
    // closed.
    if (!std::ranges::all_of(_holes, [](const Hole& each) { return each.landed != nullptr; }) || !Driver().Attempt())
        return;
    Timer::DelayAction(Driver().Attempt(), kFullReportDelay, [] { Driver().OnHolderFullAniComplete(); });
}

void HolderArea::ClearOneScrew(int index) {
    if (!GetCollectState(index)) return Log::Error("洞上的钉子不存在！");
    // The hole is emptied before the node is destroyed, so it already reads as free by then.
    DestroyNodeOf(std::exchange(_holes[index].screw, nullptr));
    _holes[index].landed = nullptr;
    Driver().SetForbidOperation(false);
}

void HolderArea::ClearAllScrews() {
    for (int i = 0; i < HoleCount(); ++i) {
        if (GetCollectState(i)) ClearOneScrew(i);
    }
}

Ref<ScrewAnimItem> HolderArea::GetScrewAnimItem(int index) const {
    // An index outside the row, such as the -1 that means no slot, gives null and so reads as not
    // taken.
    return index >= 0 && index < HoleCount() ? _holes[index].screw : nullptr;
}

std::vector<ScrewPtr> HolderArea::GetCollectedScrews() const {
    std::vector<ScrewPtr> screws;
    for (const Hole& hole : _holes) screws.push_back(hole.landed);
    return screws;
}

void HolderArea::PlayMagnetAnim() {
    for (const Hole& hole : _holes) {
        if (!hole.screw) continue;
        Tween::LocalMoveY(hole.screw, kMagnetY, kMagnetTime).Ease(Ease::InOutSine);
        Tween::ScaleTo(hole.screw, kMagnetScale, kMagnetTime).Ease(Ease::InOutSine);
    }
}

void HolderArea::PlayHolesWarning(float duration) {
    if (duration <= 0) return;
    for (const Hole& hole : _holes) {
        // A repeated warning starts over from transparent instead of fading against the earlier
        // one. `duration` covers only the fade in: 1 second gives about 1.33 in all.
        Tween::KillAll(hole.warning);
        hole.warning->SetColor(kHideColor);
        Tween::Sequence(hole.warning)
            .Append(Tween::FadeTo(hole.warning, 1, duration))
            .Append(Tween::FadeTo(hole.warning, 0, kWarningFadeOutTime));
    }
}

}  // namespace nuvora
