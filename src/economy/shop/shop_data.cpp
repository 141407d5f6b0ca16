/*
 * Loads the shop's saved flags and counters once, at construction, and writes each change straight
 * back to the save. The revive bundle level and the count of wins are tied together: a move of the
 * level resets the wins, and enough wins move the level down.
 */
#include "economy/shop/shop_data.h"

#include "ads/game/ad_reward_controller.h"
#include "base/math.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/core/save_data_helper.h"

namespace nuvora {
namespace {

constexpr const char* kNoAdKey = "IsNoAdUser";
constexpr const char* kBundleLevelKey = "CurPopupBundleLevel";
constexpr const char* kStarterPackKey = "IsStarterPackBought";
constexpr const char* kWinsKey = "CurBundleContinuousLevel";
constexpr int kFirstBundleLevel = 2;
// No catalogue holds a million bundle levels, nor does anyone win that many levels in a row.
constexpr FieldRange kBundleLevels{.min = 0, .max = 1e6};
constexpr FieldRange kWinsInARow{.min = 0, .max = 1e6};

}  // namespace

ShopData::ShopData()
    : _isNoAdUser(SaveDataHelper::Load(kNoAdKey, false)),
      _curPopupBundleLevel(SaveDataHelper::Load(kBundleLevelKey, kFirstBundleLevel, kBundleLevels)),
      _isStartPackBought(SaveDataHelper::Load(kStarterPackKey, false)),
      _curBundleContinuousLevel(SaveDataHelper::Load(kWinsKey, 0, kWinsInARow)) {}

const ShopConfig& ShopData::Catalogue() { return RemoteConfigCache::Live().shop_config; }

void ShopData::OnNoAdPurchaseSuccess() {
    // The assignment yields the value that is saved, so the field and the save can't drift apart.
    SaveDataHelper::Save(kNoAdKey, _isNoAdUser = true);
    AdRewardController::Instance().HideBanner();
}

void ShopData::OnStarterPackPurchaseSuccess() { SaveDataHelper::Save(kStarterPackKey, _isStartPackBought = true); }

// Stores the level as given; the limits are applied in MovePopupBundleLevel.
void ShopData::SetCurPopupBundleLevel(int level) {
    SaveDataHelper::Save(kBundleLevelKey, _curPopupBundleLevel = level);
}

void ShopData::SetCurBundleContinuousLevel(int wins) {
    SaveDataHelper::Save(kWinsKey, _curBundleContinuousLevel = wins);
}

void ShopData::MovePopupBundleLevel(int step) {
    // The sum is taken in 64 bits so that it can't overflow. With three bundles, level 3 plus 1
    // stays at 3 and level 1 minus 1 stays at 1; with an empty list the level becomes 0.
    const int64_t wanted = std::max<int64_t>(int64_t{_curPopupBundleLevel} + step, 1);
    SetCurPopupBundleLevel(static_cast<int>(std::min<int64_t>(wanted, std::ssize(ReviveBundles()))));
    ResetCurBundleContinuousLevel();
}

void ShopData::AddCurBundleContinuousLevel() {
    SetCurBundleContinuousLevel(SumToInt(_curBundleContinuousLevel, 1));
    // With a limit of 5, the fifth win in a row lowers the level, which also sets the count back
    // to 0.
    if (_curBundleContinuousLevel == PopupContinuousLevel()) ReducePopupBundleLevel();
}

}  // namespace nuvora
