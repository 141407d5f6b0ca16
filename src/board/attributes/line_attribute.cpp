#include "board/attributes/line_attribute.h"

#include "board/attributes/line_item.h"
#include "board/flow/game_play_controller.h"
#include "board/state/screw_anim_item.h"
#include "board/world/game_action_center.h"
#include "board/world/screw_item.h"
#include "engine/scene/register.h"
#include "engine/tween/tween.h"
#include "foundation/core/timer.h"

namespace nuvora {
namespace {

constexpr float kPullTime = 0.3f;
/// The rope falls when the second screw has landed.
constexpr float kDropDelay = 0.6f;
/// The copy that shows a screw being tugged starts at that screw's size and swells.
constexpr float kTugStartScale = 0.77f, kTugEndScale = 0.95f;

void ShowTug(ScrewItem& screw, const Ref<Node>& parent) {
    const auto copy = ScrewAnimItem::Create(parent, screw.Model(), screw.GetNode().WorldPosition());
    copy->SetSortAtRoot(true);
    copy->GetNode().SetScale(kTugStartScale);
    Tween::ScaleTo(copy, kTugEndScale, kPullTime).Ease(Ease::OutBack).OnComplete(copy, [copy] { DestroyNodeOf(copy); });
}

}  // namespace

NV_REGISTER(LineAttribute)

void LineAttribute::SetConnectedScrewItem(const Ref<ScrewItem>& connectedScrewItem, const Ref<LineAttribute>& otherEnd,
                                          const Ref<LineItem>& lineItem, bool isStart) {
    _connectedScrewItem = connectedScrewItem;
    _otherEnd = otherEnd;
    _lineItem = lineItem;
    _isStart = isStart;
}

void LineAttribute::RegisterAllEventListeners() {
    BaseAttribute::RegisterAllEventListeners();
    GameActionCenter::Instance().OnScrewStartMoving.Add(this, &LineAttribute::OnScrewStartMoving);
}

bool LineAttribute::IsPartnerOnBoard() const { return _otherEnd && !_connectedScrewItem->IsClicked(); }

bool LineAttribute::CanClick() const {
    if (!IsPartnerOnBoard() || _isAsking) return true;
    _isAsking = true;
    const bool partnerIsFree = _otherEnd->CanOtherClick();
    _isAsking = false;
    return partnerIsFree;
}

void LineAttribute::OnScrewStartMoving(const Ref<ScrewAnimItem>& animItem, Vec2) {
    if (!IsMyScrew(animItem->ID()) || !_lineItem) return;
    _hasFlown = true;
    _lineItem->SetConnectedTrans(&animItem->GetNode(), _isStart);
    _lineItem->LiftAboveBoard();
    if (!IsPartnerOnBoard()) {
        Timer::DelayAction(_lineItem, kDropDelay, [rope = _lineItem] { rope->Drop(); });
    } else if (_otherEnd->GetNode().ActiveInTree()) {
        PullPartner();
    } else {
        // Only the hammer takes a screw whose partner is still hidden.
        _otherEnd->Untie();
    }
}

// This attribute is gone with its screw before the pull ends, so the rest belongs to the other end.
void LineAttribute::PullPartner() const {
    ShowTug(*_connectedScrewItem, &_connectedScrewItem->GetNode());
    _connectedScrewItem->CollectByLine();
    const auto collect = WhileAlive(_otherEnd, [end = _otherEnd] {
        ScrewItem& screw = *end->_myScrewItem;
        if (!screw.IsClicked() && screw.TryCollect() != CollectStatus::Success) end->Untie();
    });
    Timer::DelayAction(_otherEnd, kPullTime, [collect] { GamePlayController::Instance().WhenOngoing(collect); });
}

void LineAttribute::Untie() {
    if (_lineItem) _lineItem->Drop();
    _myScrewItem->RemoveAttribute(this);
}

// A token, or a hammered screw that goes to the pool, leaves the board without a flight.
void LineAttribute::OnDestroy() {
    if (_hasFlown || !_myScrewItem || !_myScrewItem->IsClicked()) return;
    if (_lineItem) _lineItem->Drop();
    if (IsPartnerOnBoard()) _otherEnd->Untie();
}

}  // namespace nuvora
