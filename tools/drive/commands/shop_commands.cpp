// The shop and the profile.

#include "ads/game/ad_show_controller.h"
#include "board/data/user_base_data_controller.h"
#include "drive/command.h"
#include "economy/shop/shop_controller.h"

namespace nuvora {
namespace {

const Preparation kInterstitials("interstitials", [](const Outline& line) {
    AdShowController::SetWatchedInterstitialAdCount(line.Get<int>("interstitials"));
});

// Each probe holds a function rather than a value, so building this array does not touch the
// controllers, and a reading gives the value at the moment when the probe is called.
const Probe kProbes[] = {
    {"bundle-level", [] { return ShopController::Instance().Data().CurPopupBundleLevel(); }},
    {"name", [] { return UserBaseDataController::Instance().UserName(); }},
    {"avatar", [] { return UserBaseDataController::Instance().AvatarIndex(); }},
};

}  // namespace
}  // namespace nuvora
