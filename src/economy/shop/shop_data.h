/// The shop's saved state, and the catalogue as the live configuration has it at the moment of asking.
#pragma once

#include "foundation/config/shop_config.h"

namespace nuvora {

class ShopData final {
public:
    ShopData();

    bool IsNoAdUser() const { return _isNoAdUser; }
    bool IsStartPackBought() const { return _isStartPackBought; }
    void OnNoAdPurchaseSuccess();
    void OnStarterPackPurchaseSuccess();

    // Which revive bundle is offered: a purchase raises the level; a struggle, or many wins without one, lower it.
    int CurPopupBundleLevel() const { return _curPopupBundleLevel; }
    void SetCurPopupBundleLevel(int level);
    void AddPopupBundleLevel() { MovePopupBundleLevel(1); }
    void ReducePopupBundleLevel() { MovePopupBundleLevel(-1); }
    /// Wins since the level last moved.
    int CurBundleContinuousLevel() const { return _curBundleContinuousLevel; }
    void SetCurBundleContinuousLevel(int wins);
    void AddCurBundleContinuousLevel();
    void ResetCurBundleContinuousLevel() { SetCurBundleContinuousLevel(0); }

    static int AdCoinsCount() { return Catalogue().video_coins_count; }
    static const auto& NoAdNormalData() { return Catalogue().noad_normal; }
    static const auto& NoAdPremiumData() { return Catalogue().noad_premium; }
    static const auto& StartPackModel() { return Catalogue().starter_pack_bundle; }
    static const auto& Bundles() { return Catalogue().bundles_iap_list; }
    static const auto& CoinProducts() { return Catalogue().coins_iap_list; }
    static const auto& NoLifeBundle() { return Catalogue().no_life_bundle; }
    static const auto& BoosterBundle() { return Catalogue().booster_bundle; }
    static const auto& ReviveBundles() { return Catalogue().revive_bundle_list; }
    static int PopupRechallenageCount() { return Catalogue().popup_rechallenge_count; }
    static int PopupContinuousLevel() { return Catalogue().popup_continuous_level; }

private:
    static const ShopConfig& Catalogue();
    void MovePopupBundleLevel(int step);

    bool _isNoAdUser;
    int _curPopupBundleLevel;
    bool _isStartPackBought;
    int _curBundleContinuousLevel;
};

}  // namespace nuvora
