/*
 * Fills one row of the tip from a stage's config and the activity's state, then hides or animates
 * the row's lock. Init sets it all at once; if an unlock is wanted, a delayed PlayLockAnim runs
 * the clip and hides the lock when the clip ends.
 */
#include "liveops/pinata/pinata_tip_item.h"

#include "engine/animation/animator.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/core/scene_object_extension.h"
#include "liveops/pinata/pinata_activity.h"

namespace nuvora {
namespace {

constexpr std::string_view LockAnimState = "pinata_jiesuo";

}  // namespace

NV_REGISTER(PinataTipItem)

void PinataTipItem::Init(const PinataStageConfig& stageConfig, const PinataActivity& activity, bool needPlayLockAnim,
                         float lockAnimPlayDelay) {
    const std::string wins = fmt::format("<color=#FFE026>{0}</color>", stageConfig.win_streak);
    SceneObjectExtension::SetLocalText(_txtTip, "{0} Win streak", wins);
    const bool completed = activity.IsStageCompleted(stageConfig.stage);
    _noCompleteContent->SetActive(!completed);
    _completeContent->SetActive(completed);

    // One timer serves both the wait and the clip, so a row filled again drops whichever is
    // pending.
    Timer::Cancel(_lockAnimTimer);
    _lockAnim->SetEnabled(false);
    _lockAnim->Rebind();
    // A stage to be shown unlocking may no longer count as locked, so the flag keeps its lock in
    // sight until the clip has played.
    _lockAnim->GetNode().SetActive(needPlayLockAnim || activity.IsStageLocked(stageConfig.stage));
    if (!needPlayLockAnim) return;
    _lockAnimTimer = Timer::DelayAction(this, lockAnimPlayDelay, [this] { PlayLockAnim(); }, {.useRealTime = true});
}

void PinataTipItem::PlayLockAnim() {
    _lockAnim->SetEnabled(true);
    _lockAnim->Play(LockAnimState);
    ScrewAudioPlayer::PlayPinataNewStageUnlockSound();
    _lockAnimTimer = Timer::DelayAction(this, _lockAnim->Length(LockAnimState),
                                        [this] { _lockAnim->GetNode().SetActive(false); }, {.useRealTime = true});
}

}  // namespace nuvora
