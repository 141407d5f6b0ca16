/*
 * Dresses a badge from its tier and the player's stage, then plays a clip when that stage changes.
 * Init sets the resting look; the lock and dark clips first switch on the nodes that Init hid on
 * the player's own badge.
 */
#include "liveops/leaderboard/token_leaderboard_tier_item.h"

#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "foundation/core/scene_object_extension.h"
#include "liveops/leaderboard/league_tiers.h"
#include "liveops/leaderboard/token_leaderboard_sprites.h"

namespace nuvora {

NV_REGISTER(TokenLeaderboardTierItem)

void TokenLeaderboardTierItem::Init(const TokenLeaderboardLeagueTierModel& tierModel, int currentStage) {
    _tierIcon->SetSprite(LeaderboardSprite("Rank_Tier_{0}", tierModel.trophy_id));
    // The same picture as the icon, so the mask has the trophy's outline.
    _tierMask->SetSprite(_tierIcon->GetSprite());
    SceneObjectExtension::SetLocalText(_tierName, tierModel.trophy_name);
    ShowName(false);
    // For a player at stage 3, stage 4 is locked and masked, stage 3 is clear, and stage 2 is
    // masked without a lock.
    _locked->SetActive(currentStage < tierModel.stage);
    ShowMasks(currentStage != tierModel.stage);
}

void TokenLeaderboardTierItem::ShowName(bool show) { _tierName->GetNode().SetActive(show); }

void TokenLeaderboardTierItem::ShowBottom(bool show) { _bottom->SetActive(show); }

void TokenLeaderboardTierItem::ShowMasks(bool show) {
    _tierMask->GetNode().SetActive(show);
    _maskBottom->SetActive(show);
}

void TokenLeaderboardTierItem::PlayUnlockAnim() { _unlockAnim->Play("TokenLeaderboardTierItemUnlock"); }

void TokenLeaderboardTierItem::PlayLockAnim() {
    ShowMasks(true);
    _locked->SetActive(true);
    _unlockAnim->Play("TokenLeaderboardTierItemLock");
}

void TokenLeaderboardTierItem::PlayLightAnim() { _unlockAnim->Play("TokenLeaderboardTierItemLight"); }

void TokenLeaderboardTierItem::PlayDarkAnim() {
    // No lock here: the tier left behind by a promotion stays unlocked.
    ShowMasks(true);
    _unlockAnim->Play("TokenLeaderboardTierItemDark");
}

}  // namespace nuvora
