/// The ad mediation service: it loads and shows the ad units that it is asked for by id, and reports what became of
/// them. Reports come on the main thread, and never inside the call that caused them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/event.h"

namespace nuvora {

class Mediation {
public:
    enum class Format { Rewarded, Interstitial, Banner };
    enum class Callback { Loaded, LoadFailed, Displayed, Clicked, RevenuePaid, ReceivedReward, Hidden, DisplayFailed };
    enum class ViewPosition {
        TopLeft,
        TopCenter,
        TopRight,
        Centered,
        CenterLeft,
        CenterRight,
        BottomLeft,
        BottomCenter,
        BottomRight
    };
    enum class ConsentGeography { Unknown, Gdpr, Other };

    struct Configuration {
        std::string countryCode;
        ConsentGeography consentFlowUserGeography = ConsentGeography::Unknown;
    };

    struct Ad {
        std::string networkName;
        std::string networkPlacement;
        std::string creativeIdentifier;
        std::string placement;
        double revenue = 0;
        std::string revenuePrecision;
        std::string dspName;
        int64_t latencyMillis = 0;
    };

    struct Error {
        int code = -1;
        std::string message;
    };

    struct Reward {
        int amount = 0;
        std::string label;
    };

    struct Report {
        Format format{};
        Callback callback{};
        std::string adUnitId;
        std::optional<Ad> ad;
        std::optional<Error> error;
        Reward reward;
    };

    using ConsentCallback = std::function<void(const std::optional<Error>&)>;

    virtual ~Mediation() = default;

    Event<const Configuration&> OnSdkInitialized;
    Event<const Report&> OnReport;

    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    virtual void InitializeSdk() = 0;
    /// Blank until the service has started.
    virtual Configuration GetConfiguration() const = 0;
    /// Lets a player revise their privacy choices.
    virtual void ShowConsentFormForExistingUser(ConsentCallback done) = 0;

    /// For the full-screen formats.
    virtual void Load(Format format, const std::string& adUnitId) = 0;
    virtual bool IsReady(Format format, const std::string& adUnitId) const = 0;
    virtual void Show(Format format, const std::string& adUnitId, const std::string& placement,
                      const std::string& customData) = 0;

    virtual void CreateBanner(const std::string& adUnitId, ViewPosition position) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
};

}  // namespace nuvora
