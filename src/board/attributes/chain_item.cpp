/*
 * Builds on the rope's row of bodies. Init lets them swing and later stops their simulation;
 * BreakLineIntoPieces wakes them, jerks both ends and, after a delay, turns each point into a
 * loose link. These steps run on timers of this component, and the last one destroys its node once
 * the links have had time to fall.
 */
#include "board/attributes/chain_item.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "foundation/core/timer.h"
#include "foundation/resources/resource_load_helper.h"
#include "platform/random.h"

namespace nuvora {
namespace {

constexpr float kSwingUpTime = 1.f / 6;
constexpr float kFreezeTime = 5;
constexpr float kFramesPerSecond = 60;

Vec2 AnyDirection(RandomGenerator& random) { return UnitOrZero(Vec2{random.NextDouble(), random.NextDouble()} - 0.5f); }

}  // namespace

NV_REGISTER(ChainItem)

void ChainItem::Init(const Ref<ScrewItem>& item1, const Ref<ScrewItem>& item2) {
    // Comes first, since it creates the points that are set up below.
    LineItem::Init(item1, item2);
    for (const Ref<RigidBody>& point : _points) {
        point->SetGravityScale(_swingForceUp);
        point->SetAngularDamping(0);
        point->SetMass(_swingForce);
    }
    Timer::DelayAction(this, kSwingUpTime, [this] {
        for (const Ref<RigidBody>& point : _points) point->SetGravityScale(_swingForceDown);
    });
    _freezePhysicTimer = Timer::DelayAction(this, kFreezeTime, [this] {
        for (const Ref<RigidBody>& point : _points) point->SetSimulated(false);
    });
}

void ChainItem::BreakLineIntoPieces(Vec2 forceDir, Action onBreak) {
    // A freeze still due from the first 5 seconds would stop the links in mid-fall.
    Timer::Cancel(_freezePhysicTimer);
    BreakLine();
    for (const Ref<RigidBody>& point : _points) {
        point->SetSimulated(true);
        point->SetMass(1);
        // The first point has no hinge, as there is none before it to hang on.
        if (const auto hinge = point->GetNode().Get<HingeJoint>()) hinge->SetLimit(0);
    }
    for (const Ref<RigidBody>& end : {_points.front(), _points.back()})
        end->AddImpulse(forceDir * static_cast<float>(_breakForce));
    // A setting of 30 frames gives half a second.
    Timer::DelayAction(this, static_cast<float>(_breakDelayFrames) / kFramesPerSecond, [this, onBreak] {
        Shatter();
        if (onBreak) onBreak();
        DestroyWhenFallen();
    });
}

void ChainItem::Shatter() {
    _lineRenderer->SetEnabled(false);
    const Asset<Template> link = ResourceLoadHelper::LoadTemplate("Game/Attribute/ChainPiece");
    RandomGenerator random;
    for (const Ref<RigidBody>& point : _points) {
        Instantiate(link, &point->GetNode());
        // Without its hinge each link follows its own impulse instead of dragging its neighbours
        // along.
        DestroyComponentNow(point->GetNode().Get<HingeJoint>());
        point->AddImpulse(AnyDirection(random) * static_cast<float>(_fallForce));
        point->SetGravityScale(kFallGravity);
    }
}

}  // namespace nuvora
