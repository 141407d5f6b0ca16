/// Asks for a rating in the store's own review sheet, or on its page.
#pragma once

#include <string>

#include "base/ref.h"

namespace nuvora {

class AppStoreRating final {
public:
    /// `onActive` runs when the store has come up and `onComplete` when it is over, even if it failed.
    static void Rate(Action onActive, Action onComplete, const std::string& iosAppId, bool inAppRating);
};

class RateAndroidApp final {
public:
    /// Leaves it to the host to find the game's page in the store.
    static void RateApp();
};

}  // namespace nuvora
