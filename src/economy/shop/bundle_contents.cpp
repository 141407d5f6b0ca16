/*
 * Writes a product's amounts onto its reward tiles and hides an optional tile whose amount is
 * zero; the coin tile is required, so it gets its text without a check.
 */
#include "economy/shop/bundle_contents.h"

#include "economy/shop/shop_controller.h"
#include "engine/scene/register.h"
#include "foundation/core/scene_object_extension.h"
#include "shell/rewards/reward_item.h"

namespace nuvora {

NV_REGISTER(BundleContents)

void BundleContents::ShowTools(int holes, int hammers, int magnets) {
    // The third amount, `magnets`, goes to the box tile.
    for (const auto& [tile, count] : {std::pair(_rewardHole, holes), {_rewardHammer, hammers}, {_rewardBox, magnets}}) {
        SceneObjectExtension::SetActiveSafe(tile, count > 0);
        // A layout may lack this tile, so the reference is tested before use.
        if (tile) tile->SetCount(count);
    }
}

void BundleContents::ShowLife(int seconds) {
    SceneObjectExtension::SetActiveSafe(_rewardLife, seconds > 0);
    if (_rewardLife) _rewardLife->SetCount(ShopController::GetInfiniteLifeTimeStr(seconds));
}

RewardItem& BundleContents::Coins() const { return *_rewardCoins; }

void BundleContents::ShowCoins(int count) { _rewardCoins->SetCount(std::to_string(count)); }

}  // namespace nuvora
