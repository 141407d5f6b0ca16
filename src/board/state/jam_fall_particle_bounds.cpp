#include "board/state/jam_fall_particle_bounds.h"

#include "board/flow/game_view.h"
#include "board/world/game_action_center.h"
#include "board/world/jam_item.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "foundation/core/timer.h"
#include "foundation/ui/ui_manager.h"

namespace nuvora {
namespace {

void ReportFall(const Ref<Collider>& jam) {
    if (jam) GameActionCenter::Instance().JamFallScreenBottom(Camera::WorldToScreen(jam->Bounds().At({0.5f, 1})));
}

}  // namespace

NV_REGISTER(JamFallParticleBounds)

void JamFallParticleBounds::OnWake() {
    GetNode().Get<Collider>()->onTriggerEnter.Add(this, &JamFallParticleBounds::OnTriggerEnter);
}

// Below the dock's edge a falling jam is out of sight, and so would its burst be.
void JamFallParticleBounds::AlignScreenBottom() {
    float bottom = Camera::View().min.y;
    if (const Ref<GameView> view = UIManager::Instance().GetGameView())
        bottom = std::max(bottom, view->BoardSightBottom());
    GetNode().SetWorldPosition({0, bottom});
}

// The jam's lower edge has arrived; its upper edge follows when it has fallen its own height.
void JamFallParticleBounds::OnTriggerEnter(Collider& other) {
    const Ref<JamItem> jam = other.GetNode().Get<JamItem>();
    if (!jam || jam->ConnectedScrewCount() > 0) return;
    const float speed = std::abs(other.GetNode().Get<RigidBody>()->Velocity().y);
    if (speed == 0) return;
    const float delay = (other.Bounds().max.y - GetNode().WorldPosition().y) / speed;
    Timer::DelayAction(this, delay, [collider = Ref<Collider>(&other)] { ReportFall(collider); });
}

}  // namespace nuvora
