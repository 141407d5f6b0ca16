/*
 * Builds one badge for each tier and keeps scales, name and arrows in step with the scroll
 * position. Drags, jumps and tweens all lead to RefreshVisuals, which finds `_centerIndex` anew
 * from the measured offsets. A finished drag only raises `_needSnap`; OnUpdate then waits for the
 * row to slow down before it starts a tween. Init has to run before a change of tier can be
 * played, since it fills the badges and the stage to start from.
 */
#include "liveops/leaderboard/token_leaderboard_tier_content.h"

#include "engine/input/drag_events.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/line_layout.h"
#include "engine/ui/scroll_view.h"
#include "foundation/core/timer.h"
#include "liveops/leaderboard/token_leaderboard_tier_item.h"

namespace nuvora {
namespace {

constexpr float kCenterScale = 1;
constexpr float kEdgeScale = 0.8f;
constexpr float kSnapVelocityThreshold = 100;

}  // namespace

NV_REGISTER(TokenLeaderboardTierContent)

void TokenLeaderboardTierContent::OnWake() {
    _leftBtn->Clicked.Add(this, [this] { Step(-1); });
    _rightBtn->Clicked.Add(this, [this] { Step(1); });
    _scrollRect->ValueChanged.Add(this, &TokenLeaderboardTierContent::RefreshVisuals);
    const Ref<DragEvents> drags = _scrollRect->GetNode().GetOrAdd<DragEvents>();
    drags->Began.Add(this, &TokenLeaderboardTierContent::OnBeginDrag);
    drags->Ended.Add(this, [this] { _needSnap = true; });
}

void TokenLeaderboardTierContent::Init(const TokenLeaderboardLeagueTiersModel& tiersModel, int currentStage,
                                       bool isShowBottom) {
    _tiers = tiersModel.leaderboard_config;
    _currentStage = currentStage;
    RebuildItems(isShowBottom);
    Arrange();
    // Once more, when everything around it has its final size.
    Timer::DelayFrameAction(this, 1, [this] { Arrange(); });
}

int TokenLeaderboardTierContent::IndexOf(int stage) const {
    const auto found = std::ranges::find(_tiers, stage, &TokenLeaderboardLeagueTierModel::stage);
    return found == _tiers.end() ? 0 : static_cast<int>(found - _tiers.begin());
}

void TokenLeaderboardTierContent::RebuildItems(bool isShowBottom) {
    // The list is emptied before the nodes are destroyed, so `_items` does not hold a dead badge
    // in the meantime.
    for (const auto& item : std::exchange(_items, {})) DestroyNow(&item->GetNode());
    // One badge for each tier in the same order, so an index from IndexOf is valid for `_items`
    // too.
    for (const TokenLeaderboardLeagueTierModel& tier : _tiers) {
        _items.push_back(Instantiate<TokenLeaderboardTierItem>(_template, _content));
        _items.back()->Init(tier, _currentStage);
        _items.back()->ShowBottom(isShowBottom);
    }
}

void TokenLeaderboardTierContent::Arrange() {
    // There is no badge to measure; the refresh then only hides both arrows.
    if (_items.empty()) return RefreshVisuals();
    const float itemWidth = _items.front()->GetNode().Size().x;
    // Half of the room beside one badge: a viewport 700 wide and a badge 200 wide give 250 on each
    // side. A badge wider than the viewport gets 0.
    const auto side = static_cast<float>(std::max(RoundToInt((_scrollRect->Viewport()->Size().x - itemWidth) / 2), 0));
    _content->Get<RowLayout>()->SetPadding({.left = side, .right = side});
    // The new padding has to reach the badges' positions before OffsetOf measures them below.
    Layout::Rebuild(*_content);
    // The distance between neighbours, spacing included. A single badge has no neighbour, so its
    // width stands in.
    _itemStep = Count() > 1 ? std::abs(OffsetOf(1) - OffsetOf(0)) : itemWidth;
    ScrollToIndex(IndexOf(_currentStage), false);
}

float TokenLeaderboardTierContent::OffsetOf(int index) const {
    const Node& viewport = *_scrollRect->Viewport();
    return viewport.ToLocal(_items[index]->GetNode().WorldRect().Center()).x - viewport.LocalRect().Center().x;
}

void TokenLeaderboardTierContent::ScrollToIndex(int index, bool animate) {
    // Cleared even when there is no badge, or OnUpdate would ask for the snap again in each frame.
    _needSnap = false;
    if (_items.empty()) return;
    StopAnimating();
    _centerIndex = std::clamp(index, 0, Count() - 1);
    // A badge 150 to the right of the centre needs the content 150 further left, hence the minus.
    const Vec2 target = _content->Position() - Vec2(OffsetOf(_centerIndex), 0);
    if (!animate) {
        _content->SetPosition(target);
        return RefreshVisuals();
    }
    _isAnimating = true;
    // The scroll view is off while the tween moves the content; StopAnimating turns it on again,
    // whether the tween ends or is cut short.
    _scrollRect->SetEnabled(false);
    _scrollTween = Tween::AnchorMoveTo(_content, target, _shiftDuration)
                       .OnUpdate(this, [this] { RefreshVisuals(); })
                       .OnComplete(this, [this] { StopAnimating(); });
}

void TokenLeaderboardTierContent::StopAnimating() {
    _scrollTween.Kill();
    _isAnimating = false;
    _scrollRect->SetEnabled(true);
}

void TokenLeaderboardTierContent::RefreshVisuals() {
    _centerIndex = 0;
    for (int i = 0; i < Count(); ++i) {
        const float distance = std::abs(OffsetOf(i));
        // Falls off over one step: scale 1 at the centre, 0.9 half a step away, 0.8 from a full
        // step on.
        if (_itemStep > 0) _items[i]->GetNode().SetScale(Lerp(kCenterScale, kEdgeScale, Clamp01(distance / _itemStep)));
        // Strictly less, so of two badges equally far from the centre the lower index wins.
        if (distance < std::abs(OffsetOf(_centerIndex))) _centerIndex = i;
    }
    // Needs its own loop, because the centre is known only after all the offsets have been
    // compared.
    for (int i = 0; i < Count(); ++i) _items[i]->ShowName(i == _centerIndex);
    _leftBtn->GetNode().SetActive(_centerIndex > 0);
    _rightBtn->GetNode().SetActive(_centerIndex < Count() - 1);
}

void TokenLeaderboardTierContent::Step(int direction) {
    const int index = _centerIndex + direction;
    // During a tween `_centerIndex` follows the moving row, so a step counted from it could start
    // from a badge in passing.
    if (!_isAnimating && index >= 0 && index < Count()) ScrollToIndex(index, true);
}

void TokenLeaderboardTierContent::OnBeginDrag() {
    _needSnap = false;
    StopAnimating();
}

void TokenLeaderboardTierContent::OnUpdate() {
    if (_needSnap && std::abs(_scrollRect->Velocity().x) < kSnapVelocityThreshold) ScrollToIndex(_centerIndex, true);
}

void TokenLeaderboardTierContent::PlayCurrentItemChangedAnim(int currentStage) {
    // The old stage is looked up while the new one is stored, so a later Arrange already centres
    // the new tier.
    const int from = IndexOf(std::exchange(_currentStage, currentStage));
    const int to = IndexOf(currentStage);
    ScrollToIndex(to, true);
    // The order in the list decides. From index 1 to 2, badge 1 darkens and badge 2 unlocks; on
    // the way back, badge 2 locks and badge 1 lights up. Equal indices, which an empty list also
    // gives, touch no badge.
    if (to > from) {
        _items[from]->PlayDarkAnim();
        _items[to]->PlayUnlockAnim();
    } else if (to < from) {
        _items[from]->PlayLockAnim();
        _items[to]->PlayLightAnim();
    }
}

}  // namespace nuvora
