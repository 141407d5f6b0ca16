/*
 * Runs the two ad-removal popups and decides when one may open unasked. Both follow the same path:
 * check the catalogue for the product, open the popup, fill in the price and pass the purchase to
 * the shop controller. The unasked offers share three saved values, so a yes for one popup uses up
 * the daily allowance and restarts the spacing for the other.
 */
#include "economy/shop/remove_ads_views.h"

#include <climits>

#include "ads/game/ad_show_controller.h"
#include "base/math.h"
#include "economy/shop/bundle_contents.h"
#include "economy/shop/shop_controller.h"
#include "engine/scene/register.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/core/save_data_helper.h"
#include "foundation/core/time_utils.h"
#include "liveops/framework/service_time_controller.h"

namespace nuvora {
namespace {

constexpr const char* kShownTodayKey = "DailyAutoShowRemoveInterstitialCount";
constexpr const char* kWatchedAtLastKey = "LastShowRemoveInterstitialCount";
constexpr const char* kLastTimeKey = "LastAutoShowRemoveInterstitialTime";
/// The first offer comes early, right after this many interstitials.
constexpr int kFirstOfferAfter = 2;
constexpr FieldRange kCount{.min = 0, .max = INT_MAX};
// The -1 below the real moments stands for no offer so far.
constexpr FieldRange kMoment{.min = -1, .max = kLatestTime};

// Answers whether an offer is due and, if so, records it at once. The tests come before the saves,
// so a no leaves the saved values untouched.
bool TakeAutoOffer() {
    if (ShopController::Instance().Data().IsNoAdUser()) return false;
    const MiscConfig& config = RemoteConfigCache::Live().misc_config;
    const int64_t now = ServiceTimeController::Instance().GetCurUtcSecond();
    const bool sameDay =
        TimeUtils::IsSameNaturalDaySeconds(SaveDataHelper::Load<int64_t>(kLastTimeKey, -1, kMoment), now);
    // The saved count belongs to the day of the last offer. On a new day it is taken as 0, and the
    // next yes overwrites it with 1.
    const int shown = sameDay ? SaveDataHelper::Load(kShownTodayKey, 0, kCount) : 0;
    // With a limit of 2, the third offer of a day is refused; a limit of 0 refuses them all.
    if (shown >= config.daily_auto_show_remove_interstitial_count) return false;

    const int watched = AdShowController::WatchedInterstitialAdCount();
    const int last = SaveDataHelper::Load(kWatchedAtLastKey, -1, {.min = -1, .max = INT_MAX});
    // `last` is negative until an offer has been recorded, so this early case can't come back
    // after one.
    const bool first = watched == kFirstOfferAfter && last < 0;
    // With a spacing of 5 and the first offer at 2 ads watched, the next is due at 7. If the first
    // was missed at 2, `last` is still -1 and the offer comes at 4, as 4 - (-1) = 5. The
    // subtraction saturates because a large count minus -1 could overflow.
    if (!first && SaturatingSub(watched, last) < config.showRemoveInterstitialViewDuration) return false;
    SaveDataHelper::Save(kWatchedAtLastKey, watched);
    SaveDataHelper::Save(kLastTimeKey, now);
    SaveDataHelper::Save(kShownTodayKey, SumToInt(shown, 1));
    return true;
}

}  // namespace

NV_REGISTER(RemoveAdsPremiumView)
NV_REGISTER(RemoveInterstitialView)

void RemoveAdsPremiumView::Show(const std::string& from) {
    if (ShopData::NoAdPremiumData()) Open("UI/Shop/RemoveAdsPremiumView", from);
}

// The product is tested first: without it `TakeAutoOffer` doesn't run, and no offer is recorded
// that couldn't be shown.
bool RemoveAdsPremiumView::CheckAutoShowView() { return ShopData::NoAdPremiumData() && TakeAutoOffer(); }

void RemoveAdsPremiumView::InitView() {
    const auto& data = ShopData::NoAdPremiumData();
    // The catalogue is read afresh here, and without the product there is nothing to fill in.
    if (!data) return Close();
    ShowPrice(data->sku);
    _contents->Show(*data);
}

void RemoveAdsPremiumView::Purchase(std::function<void(bool)> callback) {
    if (const auto& data = ShopData::NoAdPremiumData())
        ShopController::TryToPurchaseNoAdProduct(*data, std::move(callback));
}

void RemoveInterstitialView::Show(const std::string& from) {
    if (ShopData::NoAdNormalData()) Open("UI/Shop/RemoveInterstitialView", from);
}

bool RemoveInterstitialView::CheckAutoShowView() { return ShopData::NoAdNormalData() && TakeAutoOffer(); }

void RemoveInterstitialView::InitView() {
    const auto& data = ShopData::NoAdNormalData();
    // This popup has no contents to fill, just the price.
    data ? ShowPrice(data->sku) : Close();
}

void RemoveInterstitialView::Purchase(std::function<void(bool)> callback) {
    if (const auto& data = ShopData::NoAdNormalData())
        ShopController::TryToPurchaseNoAdProduct(*data, std::move(callback));
}

}  // namespace nuvora
