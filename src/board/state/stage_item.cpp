/*
 * Shows one box from its arrival to its coins. Init builds the holes and pictures from the shared
 * stage state. A new screw either flies in or, while the box is still moving, is placed at once,
 * and both ways meet in OnScrewArrived. The model may count a hole as filled while its screw is
 * still in the air, so the collected flags, set on arrival, decide when the box reports full. That
 * report runs once, and Highlight can hold it back.
 */
#include "board/state/stage_item.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <ranges>

#include "board/flow/top_bar.h"
#include "board/state/screw_anim_item.h"
#include "board/state/stage_hole_item.h"
#include "economy/fly/fly_animation_manager.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "foundation/core/event_util.h"
#include "foundation/resources/resource_load_helper.h"

namespace nuvora {
namespace {

constexpr Vec2 kHolePositions[kScrewsPerStage] = {{0, 0.5f}, {-0.68f, -0.54f}, {0.68f, -0.54f}};
/// Right, top, left.
constexpr int kCoinHoles[kScrewsPerStage] = {2, 0, 1};
// Above the 800 that GameWorld gives a raised holder on the same UI layer.
constexpr int kHighlightOrder = 900;

constexpr float kCoinDelay = 0.2f;
constexpr float kCoinStartScale = 0.36f, kCoinScale = 1.2f, kCoinPopTime = 0.17f;
constexpr float kCoinRestTime = 0.35f;
/// The coins that fly off start this far apart, and each takes over from the one on the box.
constexpr float kCoinInterval = 0.1f;

// The remainder drops the shape part of the type, so boxes of one colour share their pictures
// whatever shape they want.
Asset<Sprite> BoxSprite(const char* piece, int screwType) {
    return ResourceLoadHelper::LoadSprite(fmt::format("Game/Stage/{}{}", piece, screwType % kScrewColorCount));
}

}  // namespace

NV_REGISTER(StageItem)

Asset<Sprite> StageItem::BodyPicture(int screwType) { return BoxSprite("Screw_Box", screwType); }

void StageItem::PrefetchBody(int screwType) {
    if (const Asset<Sprite> body = BodyPicture(screwType)) Texture::PrefetchSoon(std::array{body->texture});
}

// Needs at least one wanted screw: ScrewType() reads the first entry with at(), which throws on an
// empty list.
void StageItem::Init(StagePtr stageState, std::function<void(const Ref<StageItem>&)> onStageFull) {
    _stageState = std::move(stageState);
    _onStageFull = std::move(onStageFull);
    for (const ScrewPtr& wanted : _stageState->StageData.screw_list) AddHole(*wanted);
    // The first boxes of a level are drawn with its first frame, which waits for the rest of its pictures as well.
    PrefetchBody(_stageState->ScrewType());
    _srBox->SetSprite(BodyPicture(_stageState->ScrewType()));
    _srBoxLid->SetSprite(BoxSprite("Screw_Box_Lid", _stageState->ScrewType()));
    _srBoxHandle->SetSprite(BoxSprite("Screw_Box_Handle", _stageState->ScrewType()));
    SetSortingOrder(BaseLayer);
}

void StageItem::PrefetchClosing() const {
    std::vector<std::shared_ptr<Texture>> closing;
    for (const Ref<SpriteRenderer>& piece : {_srBoxLid, _srBoxHandle}) {
        // A piece without a sprite has no texture to decode and is skipped.
        if (piece->GetSprite()) closing.push_back(piece->GetSprite()->texture);
    }
    Texture::PrefetchSoon(closing);
}

void StageItem::AddHole(const ScrewModel& wanted) {
    const auto hole = Instantiate<StageHoleItem>(ResourceLoadHelper::LoadTemplate("Game/ScrewHole"), _rectHolesGroup);
    hole->Init(wanted);
    // The size is read before the push, so it is the new hole's index: the second hole sees 1 and
    // goes to (-0.68, -0.54). Holes past the end of the table share its last place.
    hole->GetNode().SetLocalPosition(kHolePositions[std::min<size_t>(_screwHoles.size(), kScrewsPerStage - 1)]);
    _screwHoles.push_back({hole});
}

Ref<Node> StageItem::HoleNode(int index) const { return &_screwHoles.at(index).view->GetNode(); }

void StageItem::SetSortingOrder(int order) { _sortingGroup->SetSortingOrder(order); }

// The model must already hold this screw when the call comes, or the test for the last one below
// fails and the lid is not prefetched.
void StageItem::AddScrewToStageHole(int index, const ScrewPtr& screwModel, Vec2 startPos) {
    // The lid and its handle show only as the box closes, once this screw is in, and would otherwise be decoded in that
    // frame: they have not been drawn since the last box of their colour closed, if ever.
    if (std::ranges::all_of(std::views::iota(0, _stageState->HoleCount()),
                            [this](int hole) { return _stageState->HoleFilled(hole); }))
        PrefetchClosing();
    // A flight aims at a fixed point, which a box still on its way in would have left by the time
    // the screw landed.
    if (_itemState == StageItemState::MovingInToArea) return PlaceScrew(index, screwModel);
    const Ref<ScrewAnimItem> screw = ScrewAnimItem::Create(HoleNode(index), screwModel, startPos);
    screw->UpdateScrewAnimItemState(ScrewAnimItemState::MovingToStage);
    // Several screws can be in the air at once, and each callback carries its own index. It also
    // uses this box, hence the WhileAlive guard.
    screw->Move(HoleNode(index)->WorldPosition(), WhileAlive(this, [this, screw, index] {
                    screw->UpdateScrewAnimItemState(ScrewAnimItemState::StillInStage);
                    OnScrewArrived(index);
                }));
}

void StageItem::InitClearedHoles() {
    for (int index = 0; index < _stageState->HoleCount(); ++index)
        if (_stageState->HoleFilled(index)) PlaceScrew(index, _stageState->GetScrew(index));
}

void StageItem::PlaceScrew(int index, const ScrewPtr& screwModel) {
    ScrewAnimItem::Create(HoleNode(index), screwModel, HoleNode(index)->WorldPosition())
        ->UpdateScrewAnimItemState(ScrewAnimItemState::StillInStage);
    OnScrewArrived(index);
}

// Every way into a hole ends here, so the last screw to be seen in place triggers the report,
// whichever hole it fills.
void StageItem::OnScrewArrived(int index) {
    _screwHoles[index].collected = true;
    _screwHoles[index].view->OnScrewCollected();
    if (!CollectCompleted()) return;
    // A raised box only announces that it is full; ReportFull then waits for Highlight(false).
    if (_isHighlight) {
        EventUtil::Trigger(Events::OnFirstStageFulled);
    } else {
        ReportFull();
    }
}

bool StageItem::CollectCompleted() const { return std::ranges::all_of(_screwHoles, &Hole::collected); }

void StageItem::ReportFull() {
    // Screws rejoin the box's own sorting before the callback, which may go on to move or close
    // the box.
    for (const auto& screw : _rectHolesGroup->GetAllInChildren<ScrewAnimItem>()) screw->Settle();
    // The callback is emptied before it runs, so a later Highlight(false) on the same full box
    // cannot report it again.
    if (const auto report = std::exchange(_onStageFull, {})) report(this);
}

void StageItem::Highlight(bool highlight) {
    _isHighlight = highlight;
    SetSortingOrder(highlight ? kHighlightOrder : BaseLayer);
    _sortingGroup->SetSortingLayer(highlight ? SortingLayer::UI : SortingLayer::Default);
    _sortingGroup->SetSortAtRoot(highlight);
    // Catches up on a box that filled while it was raised; one that is not full yet reports later
    // from OnScrewArrived.
    if (!highlight && CollectCompleted()) ReportFull();
}

void StageItem::PlayNewAppearAnim() { m_NewBoxParticle->Play(); }

void StageItem::CloseLid() {
    for (const Ref<SpriteRenderer>& piece : {_srBoxLid, _srBoxHandle}) {
        piece->SetEnabled(true);
        piece->SetSortingLayer(SortingLayer::Animation);
    }
    _lidAnimator->Play("Close");
}

void StageItem::OnLidShut() { m_BoxParticle->Play(); }

Routine StageItem::PlayCoinAppearAnimation(std::function<void(const std::vector<Ref<Node>>&)> onCollectCoinAnim) {
    co_await Wait::Seconds(kCoinDelay);
    std::vector<Ref<Node>> holes, coins;
    for (int hole : kCoinHoles) coins.push_back(PopCoin(holes.emplace_back(HoleNode(hole))->WorldPosition()));

    co_await Wait::Seconds(kCoinRestTime);
    std::vector<Vec2> positions;
    // Positions are read again after the rest, because the coins are children of the box and move
    // with it.
    for (const Ref<Node>& coin : coins) positions.push_back(coin->WorldPosition());
    FlyAnimationManager::PlayStageFullFlyCoinAnimation(positions, TopBar::CoinHeapPos);
    if (onCollectCoinAnim) onCollectCoinAnim(holes);

    // Leaves the coins on the box for one more frame after the flying ones are requested, so that
    // the first is not hidden in the same step.
    co_await Wait::Frame();
    for (const Ref<Node>& coin : coins) {
        coin->SetActive(false);
        co_await Wait::Seconds(kCoinInterval);
    }
}

// The coin and its particles are children of the box. The tween starts from 0.36 rather than from
// the template's own scale.
Ref<Node> StageItem::PopCoin(Vec2 position) {
    const Ref<Node> coin = Instantiate(m_CoinIcon, &GetNode());
    coin->SetWorldPosition(position);
    Tween::ScaleTo(coin, kCoinScale, kCoinPopTime).From(kCoinStartScale).Ease(Ease::OutQuad);
    Instantiate(m_CoinParticle, &GetNode())->SetWorldPosition(position);
    return coin;
}

}  // namespace nuvora
