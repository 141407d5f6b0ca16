/// The mediation service on the desktop. Every unit fills with a test ad unless it is told otherwise. This is the
/// service's behaviour only; `TestAdScreens` shows it. Game time stands still under an ad, as it does on a phone.
///
/// Settings below "standins.mediation": "country", "gdpr" (whether there is a consent form), "never_starts" and
/// "no_fill".
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/services/mediation.h"

namespace nuvora {

class MediationStandIn final : public Mediation, public Object {
public:
    static constexpr double kRewardedSeconds = 5;
    static constexpr double kInterstitialSeconds = 3;

    enum class Fill { Yes, No, Silent };

    struct Behaviour {
        Fill fill = Fill::Yes;
        /// Without one, what is typical of the format.
        std::optional<double> revenue;
        std::string network = "TestNetwork";
        bool failsToDisplay = false;
        bool rewardsAfterClose = false;
    };

    struct Showing {
        Format format{};
        std::string adUnitId;
        Ad ad;
        double seconds = 0;
        /// In real time.
        double endsAt = 0;
    };

    MediationStandIn();

    /// An ad, the banner or the consent form has come or gone.
    Event<> OnScreenChanged;

    /// Of all units that have no behaviour of their own. An ad that is loaded stays only while its unit fills.
    Behaviour& DefaultBehaviour() { return _default; }
    Behaviour& BehaviourOf(const std::string& adUnitId) {
        return _behaviours.try_emplace(adUnitId, _default).first->second;
    }

    const std::optional<Showing>& CurrentAd() const { return _showing; }
    /// Ends the ad as if it had been watched to its end.
    void FinishAd() { EndAd(true); }
    /// Ends it early, without a reward.
    void CloseAd() { EndAd(false); }
    void ClickAd();

    bool IsBannerVisible() const { return _banner && _banner->wanted && _banner->ad; }
    ViewPosition BannerPosition() const { return _banner ? _banner->position : ViewPosition::BottomCenter; }

    bool IsConsentFormOpen() const { return _consentFormOpen; }
    void AnswerConsentForm(bool consent);
    bool HasUserConsent() const { return _hasUserConsent; }
    bool DoNotSell() const { return _doNotSell; }
    const std::map<std::string, std::string>& ExtraParameters() const { return _extraParameters; }

    void SetHasUserConsent(bool consent) override { _hasUserConsent = consent; }
    void SetDoNotSell(bool doNotSell) override { _doNotSell = doNotSell; }
    void SetExtraParameter(const std::string& key, const std::string& value) override { _extraParameters[key] = value; }
    void InitializeSdk() override;
    Configuration GetConfiguration() const override { return _configuration; }
    void ShowConsentFormForExistingUser(ConsentCallback done) override;

    void Load(Format format, const std::string& adUnitId) override;
    bool IsReady(Format format, const std::string& adUnitId) const override;
    void Show(Format format, const std::string& adUnitId, const std::string& placement,
              const std::string& customData) override;

    void CreateBanner(const std::string& adUnitId, ViewPosition position) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;

private:
    struct Banner {
        std::string adUnitId;
        ViewPosition position{};
        bool wanted = false;
        bool paid = false;
        std::optional<Ad> ad;
    };

    const Behaviour& Find(const std::string& adUnitId) const;
    void After(double seconds, Action action);
    void Send(Report report, double delay = 0);
    void SendForCurrentAd(Callback callback, double delay = 0);
    std::optional<Ad> Auction(Format format, const std::string& adUnitId);
    void Present(Format format, const std::string& adUnitId, const std::string& placement);
    void EndAd(bool watched);
    void LoadBanner();
    void WantBanner(const std::string& adUnitId, bool wanted);

    Behaviour _default;
    std::map<std::string, Behaviour> _behaviours;
    std::map<std::pair<Format, std::string>, Ad> _loaded;
    std::optional<Showing> _showing;
    std::optional<Banner> _banner;
    int _auctions = 0;

    Configuration _configuration;
    std::map<std::string, std::string> _extraParameters;
    ConsentCallback _consentDone;
    bool _consentFormOpen = false;
    bool _hasUserConsent = false;
    bool _doNotSell = false;
};

}  // namespace nuvora
