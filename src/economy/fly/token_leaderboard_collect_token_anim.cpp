/*
 * Writes the amount, starts the clip and keeps the completion until the clip's event calls
 * `OnAnimEnd`, which sends the shared event and then runs it.
 */
#include "economy/fly/token_leaderboard_collect_token_anim.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/core/event_util.h"

namespace nuvora {

NV_REGISTER(TokenLeaderboardCollectTokenAnim)

void TokenLeaderboardCollectTokenAnim::Play(int tokenCount, Action completeAction) {
    _count->SetText("+" + std::to_string(tokenCount));
    _onComplete = std::move(completeAction);
    if (!_animator) _animator = GetNode().Get<Animator>();
    if (_animator) _animator->Play("LeaderboardTokenCollect");
}

void TokenLeaderboardCollectTokenAnim::OnSingleItemArrived() { ScrewAudioPlayer::PlayRankScoreCollectSound(); }

void TokenLeaderboardCollectTokenAnim::OnAnimEnd() {
    EventUtil::Trigger(Events::TokenLeaderboardGetGoalAnimation);
    // The member is emptied before the call, so a repeated clip event cannot run the action twice,
    // and nothing here touches the node after the action may have destroyed it.
    if (const Action done = std::exchange(_onComplete, {})) done();
}

}  // namespace nuvora
