#include "board/attributes/key_attribute.h"

#include "board/attributes/lock_attribute.h"
#include "board/data/game_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "engine/scene/register.h"
#include "engine/tween/tween.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/core/bezier_utils.h"
#include "foundation/resources/resource_load_helper.h"

namespace nuvora {
namespace {

constexpr float kFlightTime = 1;
constexpr int kFlightSegments = 100;
/// The key's picture points down.
constexpr float kKeyHeading = -90;

/// The key first draws back by a third of the way, then comes in level with the lock.
std::pair<Vec2, Vec2> CalculateControlPoints(Vec2 start, Vec2 end) {
    const Vec2 back = (4.f * start - end) / 3.f;
    return {back, {back.x, end.y}};
}

}  // namespace

NV_REGISTER(KeyAttribute)

void KeyAttribute::OnScrewCollected(int, int id) {
    auto& locks = GameDataController::Instance().LockQueue();
    if (!IsMyScrew(id) || locks.empty()) return;
    const Ref<LockAttribute> lock = locks.front();
    locks.erase(locks.begin());
    FlyTo(lock);
}

// The key is an effect of the board, so that it is seen on its way to a lock that is still out of sight.
void KeyAttribute::FlyTo(const Ref<LockAttribute>& lock) const {
    const Vec2 start = _keyItemPos->WorldPosition(), end = lock->GetNode().WorldPosition();
    const Ref<Node> key = GamePlayController::Instance().SpawnEffect(
        ResourceLoadHelper::LoadTemplate("Game/Attribute/KeyItem"), start, GetNode().WorldScale());
    key->SetWorldRotation(AngleOf(end - start) - kKeyHeading);
    const auto [first, second] = CalculateControlPoints(start, end);
    Tween::Path(key, BezierUtils::GetThreePowerBezierList(start, first, second, end, kFlightSegments), kFlightTime)
        .OnComplete(key, [key, lock] {
            Destroy(key);
            if (!lock) return;
            ScrewAudioPlayer::PlayScrewUnlockSound();
            lock->Unlock();
        });
}

}  // namespace nuvora
