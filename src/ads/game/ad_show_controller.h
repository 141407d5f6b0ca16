/// Where the screens ask for ads. Every request is answered once, perhaps at once and perhaps after the asking view
/// is gone: wrap the callbacks in `WhileAlive`. All of them may be empty.
#pragma once

#include <functional>
#include <string>

#include "base/ref.h"

namespace nuvora {

class AdShowController final {
public:
    static void TryToShowRewardAd(const std::string& showPlace, Action successAction, Action failAction,
                                  const std::string& info = "");
    /// Answers true when one was watched to its end. A player who has removed ads sees none.
    static void TryToShowInterstitialAd(std::function<void(bool)> callback, const std::string& place);

    static bool IsVideoReady();
    static bool IsInterstitialReady();

    /// Since the game was installed.
    static int WatchedInterstitialAdCount();
    static void SetWatchedInterstitialAdCount(int count);
};

}  // namespace nuvora
