/*
 * Plays an ad service with timers. A full-screen ad passes from Load through Auction into
 * `_loaded`, from there through Present into `_showing`, and leaves by EndAd. The banner lives
 * apart in `_banner`, which holds the wish to see it and its ad separately, so the two may come in
 * either order. Reports are posted through Send and After rather than raised on the spot, while
 * OnScreenChanged is raised directly, once the state it tells of is set.
 */
#include "standins/ads/mediation_stand_in.h"

#include <utility>

#include "platform/device.h"
#include "platform/main_thread.h"
#include "platform/settings.h"
#include "platform/time.h"

namespace nuvora {
namespace {

constexpr double kStartSeconds = 0.1;
constexpr double kLoadSeconds = 0.15;
constexpr double kDisplaySeconds = 0.3;
constexpr double kLateRewardSeconds = 0.4;
constexpr double kBannerRetrySeconds = 10;

/// In the order of `Mediation::Format`.
constexpr double kTypicalRevenues[] = {0.018, 0.007, 0.0004};

const Mediation::Error kNoFill{204, "No fill"};
const Mediation::Error kNotReady{-24, "No ad is ready"};
const Mediation::Error kAlreadyShowing{-23, "Another ad is showing"};
const Mediation::Error kDisplayError{-4205, "The ad could not be displayed"};
const Mediation::Error kFormUnavailable{1, "The consent form is not available"};

}  // namespace

MediationStandIn::MediationStandIn() {
    if (Settings::GetBool("standins.mediation.no_fill")) _default.fill = Fill::No;
}

// The configuration is filled in just before the event is raised, so listeners can rely on it.
// With "never_starts" the event is not raised at all.
void MediationStandIn::InitializeSdk() {
    if (Settings::GetBool("standins.mediation.never_starts")) return;
    After(kStartSeconds, [this] {
        const bool gdpr = Settings::GetBool("standins.mediation.gdpr", true);
        _configuration = {Settings::GetString("standins.mediation.country", Device::Region().name),
                          gdpr ? ConsentGeography::Gdpr : ConsentGeography::Other};
        OnSdkInitialized.Raise(_configuration);
    });
}

void MediationStandIn::ShowConsentFormForExistingUser(ConsentCallback done) {
    if (_consentFormOpen || _configuration.consentFlowUserGeography != ConsentGeography::Gdpr) {
        // The refusal is posted, so the caller does not get it in the middle of its own call. It
        // also covers a form that is already open, whose callback stays untouched.
        if (done) After(0, [done] { done(kFormUnavailable); });
        return;
    }
    _consentDone = std::move(done);
    _consentFormOpen = true;
    OnScreenChanged.Raise();
}

void MediationStandIn::AnswerConsentForm(bool consent) {
    // Only the first answer to an open form counts; a second tap finds the flag cleared and
    // changes nothing.
    if (!std::exchange(_consentFormOpen, false)) return;
    _hasUserConsent = consent;
    OnScreenChanged.Raise();
    if (const auto done = std::exchange(_consentDone, nullptr)) After(0, [done] { done(std::nullopt); });
}

void MediationStandIn::Load(Format format, const std::string& adUnitId) {
    After(kLoadSeconds, [=, this] {
        // There is one place for each format and unit, so a new ad replaces an unused one. A load
        // without fill leaves the earlier ad where it is.
        if (const auto ad = Auction(format, adUnitId)) _loaded[{format, adUnitId}] = *ad;
    });
}

/// Reports the outcome of a load, unless the unit is silent.
std::optional<Mediation::Ad> MediationStandIn::Auction(Format format, const std::string& adUnitId) {
    const Behaviour& behaviour = Find(adUnitId);
    if (behaviour.fill == Fill::No) Send({format, Callback::LoadFailed, adUnitId, std::nullopt, kNoFill});
    // A silent unit gets here without any report, which lets a caller's own timeout be tried out.
    if (behaviour.fill != Fill::Yes) return std::nullopt;
    // The counter gives each filled ad an identifier of its own, "creative-1", then "creative-2";
    // the timer in Present tells ads apart by it.
    const Ad ad{.networkName = behaviour.network,
                .networkPlacement = "test-" + adUnitId,
                .creativeIdentifier = "creative-" + std::to_string(++_auctions),
                .revenue = behaviour.revenue.value_or(kTypicalRevenues[static_cast<int>(format)]),
                .revenuePrecision = "exact",
                .latencyMillis = static_cast<int64_t>(kLoadSeconds * 1000)};
    Send({format, Callback::Loaded, adUnitId, ad});
    return ad;
}

bool MediationStandIn::IsReady(Format format, const std::string& adUnitId) const {
    // The fill is asked again here, so an ad loaded earlier stops being ready once its unit is
    // switched to No or Silent.
    return _loaded.contains({format, adUnitId}) && Find(adUnitId).fill == Fill::Yes;
}

void MediationStandIn::Show(Format format, const std::string& adUnitId, const std::string& placement,
                            const std::string&) {
    After(kDisplaySeconds, [=, this] { Present(format, adUnitId, placement); });
}

void MediationStandIn::Present(Format format, const std::string& adUnitId, const std::string& placement) {
    // Taking the ad out of the map uses it up, even if it then fails to display. Another Show
    // needs another Load first.
    auto loaded = _loaded.extract({format, adUnitId});
    if (!loaded) return Send({format, Callback::DisplayFailed, adUnitId, std::nullopt, kNotReady});
    Ad& ad = loaded.mapped();
    ad.placement = placement;
    if (_showing || Find(adUnitId).failsToDisplay)
        return Send({format, Callback::DisplayFailed, adUnitId, ad, _showing ? kAlreadyShowing : kDisplayError});

    const double seconds = format == Format::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
    _showing = Showing{format, adUnitId, ad, seconds, Time::Real() + seconds};
    Time::HoldGameTime(true);
    SendForCurrentAd(Callback::Displayed);
    SendForCurrentAd(Callback::RevenuePaid);
    // The timer is not cancelled when the ad is closed early, so it checks which ad it belongs to.
    // If an interstitial is closed after 1 second and another is up by the third, the first one's
    // timer sees a different identifier and leaves the new ad alone.
    After(seconds, [this, creative = ad.creativeIdentifier] {
        if (_showing && _showing->ad.creativeIdentifier == creative) FinishAd();
    });
    OnScreenChanged.Raise();
}

void MediationStandIn::ClickAd() {
    if (_showing) SendForCurrentAd(Callback::Clicked);
}

void MediationStandIn::EndAd(bool watched) {
    if (!_showing) return;
    // With a delay of 0 the reward is queued ahead of Hidden; with `rewardsAfterClose` it follows
    // 0.4 seconds later. This lets both orders be tried.
    if (watched && _showing->format == Format::Rewarded)
        SendForCurrentAd(Callback::ReceivedReward, Find(_showing->adUnitId).rewardsAfterClose ? kLateRewardSeconds : 0);
    SendForCurrentAd(Callback::Hidden);
    // SendForCurrentAd reads `_showing`, so the reports above have to be made before it is
    // cleared.
    _showing.reset();
    Time::HoldGameTime(false);
    OnScreenChanged.Raise();
}

void MediationStandIn::CreateBanner(const std::string& adUnitId, ViewPosition position) {
    // This replaces any earlier banner and starts out unwanted and unpaid, so nothing is visible
    // until ShowBanner is called and an ad has arrived.
    _banner = Banner{adUnitId, position};
    After(kLoadSeconds, [this] { LoadBanner(); });
    OnScreenChanged.Raise();
}

/// Unlike a full-screen unit, a banner keeps asking by itself.
void MediationStandIn::LoadBanner() {
    // By the time the timer fires the banner may be gone or may already have its ad.
    if (!_banner || _banner->ad) return;
    _banner->ad = Auction(Format::Banner, _banner->adUnitId);
    if (!_banner->ad) After(kBannerRetrySeconds, [this] { LoadBanner(); });
    // The wish stays as it was; the call is made for its other effects. If ShowBanner came before
    // the ad, this is where the banner becomes visible and its revenue is reported.
    WantBanner(_banner->adUnitId, _banner->wanted);
}

void MediationStandIn::ShowBanner(const std::string& adUnitId) { WantBanner(adUnitId, true); }

void MediationStandIn::HideBanner(const std::string& adUnitId) { WantBanner(adUnitId, false); }

void MediationStandIn::WantBanner(const std::string& adUnitId, bool wanted) {
    if (!_banner || _banner->adUnitId != adUnitId) return;
    _banner->wanted = wanted;
    // The order of the two tests matters: `paid` is set only once the banner is visible. Hiding
    // and showing it again then reports no second payment.
    if (IsBannerVisible() && !std::exchange(_banner->paid, true))
        Send({Format::Banner, Callback::RevenuePaid, adUnitId, _banner->ad});
    OnScreenChanged.Raise();
}

void MediationStandIn::DestroyBanner(const std::string& adUnitId) {
    if (_banner && _banner->adUnitId == adUnitId) _banner.reset();
    OnScreenChanged.Raise();
}

const MediationStandIn::Behaviour& MediationStandIn::Find(const std::string& adUnitId) const {
    const auto found = _behaviours.find(adUnitId);
    return found == _behaviours.end() ? _default : found->second;
}

// All delayed work goes through here, as the actions capture `this` and run after the call has
// returned.
void MediationStandIn::After(double seconds, Action action) {
    const Action guarded = WhileAlive(this, std::move(action));
    seconds > 0 ? MainThread::PostAfter(seconds, guarded) : MainThread::Post(guarded);
}

void MediationStandIn::Send(Report report, double delay) {
    // The report is captured by value, so it still holds its ad after `_showing` has been reset.
    After(delay, [this, report] { OnReport.Raise(report); });
}

void MediationStandIn::SendForCurrentAd(Callback callback, double delay) {
    const Reward reward = callback == Callback::ReceivedReward ? Reward{1, "reward"} : Reward{};
    Send({_showing->format, callback, _showing->adUnitId, _showing->ad, std::nullopt, reward}, delay);
}

}  // namespace nuvora
