/*
 * Asks for a rating inside the app where possible, and otherwise opens the store's page if the
 * host has a store.
 */
#include "shell/settings/app_store_rating.h"

#include "platform/app_info.h"
#include "platform/host.h"
#include "platform/log.h"
#include "platform/services/store_review.h"

namespace nuvora {

// On each path `onActive` comes first and `onComplete` after it, even without a store or after an
// error, so the caller is not left waiting.
void AppStoreRating::Rate(Action onActive, Action onComplete, const std::string& /*iosAppId*/, bool inAppRating) {
    StoreReview* store = Host::Find<StoreReview>();
    if (!store || !inAppRating) {
        if (store) store->OpenPage("market://details?id=" + AppInfo::Identifier());
        onActive();
        return onComplete();
    }
    // The actions are captured by copy, since the answer may come after `Rate` has returned.
    store->RequestReviewFlow([=](const StoreReview::Error& requestError) {
        onActive();
        if (requestError) {
            onComplete();
            return Log::Error("{}", *requestError);
        }
        store->LaunchReviewFlow([=](const StoreReview::Error& launchError) {
            if (launchError) Log::Error("{}", *launchError);
            onComplete();
        });
    });
}

void RateAndroidApp::RateApp() {
    if (StoreReview* store = Host::Find<StoreReview>()) store->GoToGooglePlayStore();
}

}  // namespace nuvora
