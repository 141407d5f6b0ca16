/*
 * Decides when the home screen's two offer buttons apply and opens the matching popup on a press,
 * with "home" as the origin.
 */
#include "economy/shop/offer_entries.h"

#include "board/data/player_data_controller.h"
#include "economy/shop/remove_ads_views.h"
#include "economy/shop/shop_controller.h"
#include "economy/shop/starter_pack_view.h"
#include "engine/scene/register.h"
#include "foundation/config/remote_config_cache.h"

namespace nuvora {

NV_REGISTER(StarterPackEntry)
NV_REGISTER(NoAdsEntry)

void StarterPackEntry::OnAwake() {
    EntryBase::OnAwake();
    // Read once here, so a later config change doesn't move the threshold of this instance.
    _unlockLevel = RemoteConfigCache::Live().misc_config.starterpack_unlock_level;
}

bool StarterPackEntry::Check() {
    // The level bound is inclusive: with an unlock level of 10, index 9 fails and index 10 passes.
    return ShopData::StartPackModel() && !ShopController::Instance().Data().IsStartPackBought() &&
           PlayerDataController::Instance().CurLevelIndex() >= _unlockLevel;
}

void StarterPackEntry::OnButtonClicked() { StarterPackView::Show("home"); }

bool NoAdsEntry::Check() { return ShopData::NoAdPremiumData() && ShopController::Instance().OffersAdRemoval(); }

void NoAdsEntry::OnButtonClicked() { RemoveAdsPremiumView::Show("home"); }

}  // namespace nuvora
