/// The game's single owner of the ad engine. It starts it, shows one full-screen ad at a time behind a blocking
/// overlay, runs the banner, and has every impression reported. Screens go through `AdShowController`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/game/ad_unit_entry.h"
#include "foundation/core/singleton.h"

namespace nuvora {

namespace Plexora::Adaptive {
enum class AdFormat;
struct AdInfo;
}  // namespace Plexora::Adaptive

class Node;

class AdRewardController final : public Singleton<AdRewardController> {
public:
    /// True when the ad was watched: a video has earned its reward, an interstitial was closed.
    using Callback = std::function<void(bool)>;

    void Init(const std::vector<AdUnitEntry>& rewardedAdUnits, const std::vector<AdUnitEntry>& interstitialAdUnits,
              const std::string& bannerId, const std::string& endpoint, const std::string& hmacSecret,
              const std::string& aesKeyId, const std::string& aesKeyBase64);
    /// The engine's start has ended, whether well or not.
    bool HasMaxInitialized() const { return _hasMaxInitialized; }

    bool IsVideoReady() const;
    bool IsInterstitialReady() const;
    bool IsAdReady() const { return IsVideoReady() || IsInterstitialReady(); }

    /// A request that is still unanswered is dropped for the new one.
    void ShowVideo(const std::string& showPlace, Callback callback);
    void ShowInterstitial(const std::string& showPlace, Callback callback);
    /// A full-screen ad of either format has been asked for and has not ended.
    bool IsVideoShow() const { return _isVideoShow; }

    void DisplayBanner();
    void HideBanner();

    /// Ads that are loaded and not yet shown, and all that were loaded in this run.
    int VideoCacheCount() const { return _video.current; }
    int InterstitialCacheCount() const { return _interstitial.current; }
    int HistoryVideoCacheCount() const { return _video.history; }
    int HistoryInterstitialCacheCount() const { return _interstitial.history; }

private:
    using AdFormat = Plexora::Adaptive::AdFormat;
    using AdInfo = Plexora::Adaptive::AdInfo;
    using SingletonBase::Init;

    struct CacheCount {
        int current = 0;
        int history = 0;
    };

    void Subscribe();
    void OnSdkInitialized(bool success, const std::string& message);
    void Show(AdFormat format, const std::string& showPlace, Callback callback);
    void OpenLoading();
    void CloseLoading();
    void EndShow();
    void DoCallBack(bool result);
    void AwaitLateReward();
    void CountUsed(AdFormat format);

    void OnAdLoaded(const AdInfo& info);
    void OnAdDisplayed(const AdInfo& info);
    void OnAdDisplayFailed(AdFormat format);
    void OnAdRewardReceived(const AdInfo& info);
    void OnAdHidden(const AdInfo& info);

    bool _isVideoShow = false;
    std::string _showPlace;
    Callback _callback;
    /// Numbers the show requests.
    int _request = 0;
    /// The video on screen has earned its reward.
    bool _rewarded = false;
    std::string _bannerId;
    Ref<Node> _loadingView;
    CacheCount _video;
    CacheCount _interstitial;
    bool _hasMaxInitialized = false;
};

}  // namespace nuvora
