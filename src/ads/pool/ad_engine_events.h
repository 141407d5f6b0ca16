/// What the ad engine announces, always on the main thread. The core and its facade each raise their own set.
#pragma once

#include <string>

#include "ads/pool/ad_records.h"
#include "ads/pool/telemetry.h"
#include "base/event.h"

namespace nuvora::Plexora::Adaptive {

struct AdEngineEvents {
    /// The ad, the error's code and its message.
    using FailureEvent = Event<const AdInfo&, int, const std::string&>;

    /// Success, and otherwise the error.
    Event<bool, const std::string&> OnInitialized;
    /// "country", "default", "cache" or "local".
    Event<const std::string&> OnConfigUpdated;
    Event<const std::string&, const TelemetryFields&> OnTelemetryEvent;
    /// Before and after.
    Event<AdFormat, PoolPhase, PoolPhase> OnPoolPhaseChanged;
    /// Type and detail.
    Event<const std::string&, const std::string&> OnAnomalyDetected;
    Event<AdFormat, bool> OnAdReadyChanged;
    Event<const AdInfo&> OnAdLoaded;
    FailureEvent OnAdLoadFailed;
    Event<const AdInfo&> OnAdDisplayed;
    FailureEvent OnAdDisplayFailed;
    FailureEvent OnAdUnitDisplayFailed;
    Event<const AdInfo&> OnAdHidden;
    Event<const AdInfo&> OnAdClicked;
    Event<const AdInfo&, const AdRewardInfo&> OnAdRewardReceived;
    Event<const AdRevenueInfo&> OnAdRevenuePaid;
};

}  // namespace nuvora::Plexora::Adaptive
