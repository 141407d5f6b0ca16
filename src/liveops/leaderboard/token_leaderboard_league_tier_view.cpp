/*
 * Tells the player how the league ended: promoted, demoted or maintained. InitView writes the
 * texts and shows the tiers as they stood before the change; once the view has finished appearing,
 * OnShowAnimEnd moves them to the new tier and frees the button. A promotion or demotion also gets
 * a sound and an effect, delayed to match the movement of the padlock.
 */
#include "liveops/leaderboard/token_leaderboard_league_tier_view.h"

#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/core/scene_object_extension.h"
#include "foundation/core/timer.h"
#include "foundation/localisation/localization_controller.h"
#include "liveops/leaderboard/token_leaderboard_activity.h"
#include "liveops/leaderboard/token_leaderboard_tier_content.h"

namespace nuvora {
namespace {

// When the padlock bursts, and when it snaps shut.
constexpr float kUpgradeDelay = 43 / 60.f;
constexpr float kDemoteDelay = 25 / 60.f;

// In each text {0} is the final rank and {1} the league the player ends up in; InitView passes
// them in that order.
const char* DescriptionOf(LeagueTierChangeType change) {
    if (change == LeagueTierChangeType::Upgrade) return "You ranked {0}, \n promoted to the {1}!";
    if (change == LeagueTierChangeType::Demote) return "You ranked {0}, \n demoted to {1}!";
    return "You ranked {0}, \n maintained {1}!";
}

std::string Highlight(const std::string& text) { return "<color=#72FF5D>" + text + "</color>"; }

// A missing tier model counts as stage 0, so callers need no null check.
int StageOf(const TokenLeaderboardLeagueTierModel* tier) { return tier ? tier->stage : 0; }

}  // namespace

NV_REGISTER(TokenLeaderboardLeagueTierView)

void TokenLeaderboardLeagueTierView::Show(Activity activity) {
    Open<TokenLeaderboardLeagueTierView>(std::move(activity));
}

void TokenLeaderboardLeagueTierView::AddButtonListener() {
    _continueBtn->Clicked.Add(this, [this] { Close(); });
}

void TokenLeaderboardLeagueTierView::InitView() {
    // Stays off until OnShowAnimEnd, so the view can't be closed by it before the tier change has
    // begun.
    _continueBtn->SetEnabled(false);
    SceneObjectExtension::SetLocalText(_title, "{0} End", Localize(_activity->RankingTierFrom()));
    SceneObjectExtension::SetLocalText(_desc, DescriptionOf(_activity->TierChangeType()),
                                       Highlight(fmt::format("#{0}", _activity->FinalRank())),
                                       Highlight(Localize(_activity->RankingTierTo())));
    // Starts from the previous tier on purpose: the move to the current one is played later.
    _tierContent->Init(_activity->LeagueTiersModel(), StageOf(_activity->LastLeagueTierModel()), false);
}

void TokenLeaderboardLeagueTierView::OnShowAnimEnd() {
    _continueBtn->SetEnabled(true);
    _tierContent->PlayCurrentItemChangedAnim(StageOf(_activity->CurrentLeagueTierModel()));
    const LeagueTierChangeType change = _activity->TierChangeType();
    // A maintained league matches neither case and gets no sound or effect.
    if (change == LeagueTierChangeType::Upgrade)
        PlayEffectLater(kUpgradeDelay, _upgradeEffect, ScrewAudioPlayer::PlayRankUpSound);
    if (change == LeagueTierChangeType::Demote)
        PlayEffectLater(kDemoteDelay, _downEffect, ScrewAudioPlayer::PlayRankNormalSound);
}

void TokenLeaderboardLeagueTierView::PlayEffectLater(float delay, const Ref<Node>& effect, void (*playSound)()) {
    // Both values are captured by copy, since the callback runs after this call has returned and
    // the reference parameter is gone.
    Timer::DelayAction(this, delay, [effect, playSound] {
        playSound();
        effect->SetActive(true);
    });
}

}  // namespace nuvora
