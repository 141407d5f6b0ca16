/// All that the ad engine's core knows of the mediation service: commands, and nine events with plain records.
#pragma once

#include <string>

#include "ads/pool/ad_records.h"
#include "base/event.h"

namespace nuvora::Plexora::Adaptive {

struct SdkInitInfo {
    std::string CountryCode;
};

using AdLoadSuccessInfo = AdInfo;
using AdDisplayedInfo = AdInfo;
using AdClickedInfo = AdInfo;
using AdRevenuePaidInfo = AdInfo;

struct AdLoadFailureInfo {
    AdFormat Format{};
    std::string AdUnitId;
    int ErrorCode = 0;
    std::string ErrorMessage;
};

/// A show that was closed is a success, whether or not it earned a reward.
struct AdShowCompletionInfo : AdInfo {
    bool Success = false;
    int ErrorCode = 0;
    std::string ErrorMessage;
};

struct AdRewardReceivedInfo : AdInfo {
    int Amount = 0;
    std::string Label;
};

struct MaxCallbackTraceInfo {
    std::string Source;
    std::string Callback;
    /// 0 for the service's own start.
    AdFormat Format{};
    std::string AdUnitId;
    int ErrorCode = 0;
    std::string ErrorMessage;
    double Revenue = 0;
    int RewardAmount = 0;
    std::string RewardLabel;
};

class IMaxSdkAdapter : public Object {
public:
    Event<const SdkInitInfo&> OnSdkInitialized;
    Event<const AdLoadSuccessInfo&> OnAdLoadSuccess;
    Event<const AdLoadFailureInfo&> OnAdLoadFailure;
    Event<const AdShowCompletionInfo&> OnAdShowCompletion;
    Event<const AdDisplayedInfo&> OnAdDisplayed;
    Event<const AdClickedInfo&> OnAdClicked;
    Event<const AdRewardReceivedInfo&> OnAdRewardReceived;
    Event<const AdRevenuePaidInfo&> OnAdRevenuePaid;
    /// Raised for every callback of the service, ahead of its own event.
    Event<const MaxCallbackTraceInfo&> OnMaxCallbackTrace;

    virtual void InitializeSdk() = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;

    virtual void LoadRewarded(const std::string& adUnitId) = 0;
    virtual void ShowRewarded(const std::string& adUnitId, const std::string& placement,
                              const std::string& customData) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                  const std::string& customData) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;

    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
};

}  // namespace nuvora::Plexora::Adaptive
