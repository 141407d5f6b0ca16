/*
 * Simulates a rope as a row of hinged bodies and draws a line through them. Init lays the points
 * along a curve; each late update then puts the end points on the nodes they follow before it
 * copies the positions of all points to the renderer. SetConnectedTrans swaps a followed node, for
 * example for the flying copy of a screw. After BreakLine the ends follow nothing and the points
 * fall by physics, until the timer of DestroyWhenFallen removes the node.
 */
#include "board/attributes/line_item.h"

#include "board/flow/game_play_controller.h"
#include "board/world/game_world.h"
#include "board/world/screw_item.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/register.h"
#include "foundation/core/bezier_utils.h"
#include "foundation/core/timer.h"

namespace nuvora {
namespace {

constexpr float kBendLimit = 45;
/// Air drag, so that a rope comes to rest.
constexpr float kDrag = 0.8f;
constexpr float kFallTime = 3.5f;
/// Bounds the work for screws that a level file puts absurdly far apart.
constexpr int kMaxPoints = 100;

// An end that is gone, or a node without a ScrewItem, counts as fully opaque.
float OpacityOf(const Ref<Node>& end) {
    const Ref<ScrewItem> screw = end ? end->Get<ScrewItem>() : nullptr;
    return screw ? screw->Opacity() : 1;
}

}  // namespace

NV_REGISTER(LineItem)

void LineItem::Init(const Ref<ScrewItem>& item1, const Ref<ScrewItem>& item2) {
    _tfStart = &item1->GetNode();
    _tfEnd = &item2->GetNode();
    _lineRenderer->SetWidth(_lineWidth);
    const std::vector<Vec2> curve = SaggingLine(_tfStart->WorldPosition(), _tfEnd->WorldPosition());
    for (size_t i = 0; i < curve.size(); ++i) AddPoint(curve[i], i == 0 || i + 1 == curve.size());
}

std::vector<Vec2> LineItem::SaggingLine(Vec2 start, Vec2 end) const {
    // With the default spacing of 0.5, a distance of 3.2 gives 7 points, while a distance of 1
    // would give 2 and is raised to 4.
    const int count = std::clamp(CeilToInt(glm::distance(start, end) / _pointDivider), _minPointCount, kMaxPoints);
    const Vec2 along = UnitOrZero(end - start);
    const Vec2 control = (start + end) / 2.f - Vec2(along.y, along.x) * _controlPointDiff;
    return BezierUtils::GetBezierPath(start, {control}, end, count - 1);
}

void LineItem::AddPoint(Vec2 position, bool isEnd) {
    const Ref<Node> node = Node::Create("LinePoint" + std::to_string(_points.size()), &GetNode());
    node->SetWorldPosition(position);
    node->SetLayer(GameWorld::kGhostLayer);
    const Ref<RigidBody> body = node->Add<RigidBody>();
    body->SetLinearDamping(kDrag);
    // Physics may turn an end but not move it; OnLateUpdate places it.
    if (isEnd) body->SetConstraints(Freeze::Position);
    if (!_points.empty()) {
        const Ref<HingeJoint> hinge = node->Add<HingeJoint>();
        hinge->Connect(_points.back());
        hinge->SetLimit(isEnd ? 0 : kBendLimit);
    }
    _points.push_back(body);
}

void LineItem::SetConnectedTrans(const Ref<Node>& other, bool isStart) { (isStart ? _tfStart : _tfEnd) = other; }

void LineItem::LiftAboveBoard() {
    GamePlayController::Instance().AddEffect(&GetNode(), GetNode().WorldPosition());
    _lineRenderer->SetSortingLayer(SortingLayer::Animation);
}

void LineItem::OnLateUpdate() {
    if (_points.empty()) return;
    // If either node is gone, neither end is moved.
    if (_isConnected && _tfStart && _tfEnd) {
        _points.front()->GetNode().SetWorldPosition(_tfStart->WorldPosition());
        _points.back()->GetNode().SetWorldPosition(_tfEnd->WorldPosition());
    }
    // Every frame, for every rope: one allocation rather than one for each doubling.
    std::vector<Vec2> positions;
    positions.reserve(_points.size());
    for (const Ref<RigidBody>& point : _points) positions.push_back(point->GetNode().LocalPosition());
    _lineRenderer->SetPoints(std::move(positions));
    // A broken rope keeps its last opacity while it falls, whatever becomes of its screws.
    if (_isConnected) _lineRenderer->SetAlpha(Opacity());
}

// It shows as soon as either of its screws does.
float LineItem::Opacity() const { return std::max(OpacityOf(_tfStart), OpacityOf(_tfEnd)); }

void LineItem::BreakLine() {
    // A second call changes nothing, so Drop may also follow an earlier BreakLine.
    if (!std::exchange(_isConnected, false)) return;
    for (const Ref<RigidBody>& point : _points) {
        point->SetConstraints(Freeze::None);
        point->SetGravityScale(kFallGravity);
        point->SetLinearDamping(0);
    }
}

void LineItem::Drop() {
    BreakLine();
    DestroyWhenFallen();
}

void LineItem::DestroyWhenFallen() {
    Timer::DelayAction(this, kFallTime, [this] { Destroy(GetNode()); });
}

}  // namespace nuvora
