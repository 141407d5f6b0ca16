/// The steps that the popups which start, end or leave a level have in common.
#pragma once

#include <string>

#include "base/ref.h"

namespace nuvora {

class Node;
class WinStreakFailItem;

class LevelPopupSteps final {
public:
    static bool HasLife();
    static void TakeLife();
    static void ShowOutOfLife();
    static void ShowNoAds();
    /// The counters of the in-level screen.
    static void ShowCoinPanel(bool show);
    static void ShowLifePanel(bool show);

    /// These show an interstitial first, if the configuration asks for one after a win or after a loss. Whether or not
    /// it was shown, `then` follows, perhaps at once.
    static void AfterWinInterstitial(Action then);
    static void AfterLossInterstitial(const std::string& place, Action then);

    /// Opens the rate-us popup if it is due.
    static void CheckRateUs(bool pause);
    /// Whether the next level is early enough to follow without the home screen.
    static bool SkipsHome();

    /// Logs the running level as failed.
    static void LogFailure(const std::string& endReason);
    /// The same, after telling the activities.
    static void ReportFailure(const std::string& endReason);
    /// Fails the running level as quit, reports it and goes home; `from` labels the home screen's page view.
    static void QuitLevel(const std::string& from);
    /// Restarts the level and then runs `done`. Where a loss brings an interstitial, the ad removal may be offered.
    static void Retry(const std::string& place, const std::string& offerSource, Action done);
    static void OfferAdRemoval(const std::string& from);

    /// The page that warns of a lost win streak; it holds still until it is played.
    static Ref<WinStreakFailItem> CreateStreakItem(const Ref<Node>& parent);
};

}  // namespace nuvora
