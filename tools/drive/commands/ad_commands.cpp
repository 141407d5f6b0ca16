// The mediation stand-in. `ad finish`, `ad close` and `ad click` wait for a test ad and act on it. The other words
// say how ads behave from now on; `unit=ID` limits that to one unit.

#include "ads/game/ad_show_controller.h"
#include "drive/command.h"
#include "platform/host.h"
#include "standins/ads/mediation_stand_in.h"

namespace nuvora {
namespace {

using Behaviour = MediationStandIn::Behaviour;
using Fill = MediationStandIn::Fill;

// Spent twice by `ActOnAd`, before and after the act, so that the game can respond to the ad
// appearing and then to what was done with it.
constexpr int kFramesToAnswer = 3;

// These words need an ad on screen. They are looked up before `kChanges`, so a word in both tables
// would act and change nothing.
const std::map<std::string, void (MediationStandIn::*)()> kActions = {
    {"finish", &MediationStandIn::FinishAd},
    {"close", &MediationStandIn::CloseAd},
    {"click", &MediationStandIn::ClickAd},
};

// Apart from `fill`, each word sets one field and leaves the others, so changes add up: `silent`
// and then `late-reward` leaves both in force. `fill` assigns a fresh Behaviour, which also drops
// revenue and network.
const std::map<std::string, void (*)(Behaviour&, const Outline&)> kChanges = {
    {"fill", [](Behaviour& unit, const Outline&) { unit = {}; }},
    {"no-fill", [](Behaviour& unit, const Outline&) { unit.fill = Fill::No; }},
    {"silent", [](Behaviour& unit, const Outline&) { unit.fill = Fill::Silent; }},
    {"fail-display", [](Behaviour& unit, const Outline&) { unit.failsToDisplay = true; }},
    {"late-reward", [](Behaviour& unit, const Outline&) { unit.rewardsAfterClose = true; }},
    {"revenue", [](Behaviour& unit, const Outline& line) { unit.revenue = NumberAt(line, 2); }},
    {"network", [](Behaviour& unit, const Outline& line) { unit.network = line.Word(2); }},
};

// The cast is to a reference, so it throws `std::bad_cast` if the host holds some other kind of
// mediation.
MediationStandIn& StandIn() { return dynamic_cast<MediationStandIn&>(Host::Get<Mediation>()); }

void ActOnAd(Session& session, const Outline& line) {
    // The ad may take some frames to appear, so this waits for it and fails the line only when the
    // wait runs out.
    if (!session.WaitUntil([] { return StandIn().CurrentAd().has_value(); })) line.Fail("no ad is showing");
    session.Step(kFramesToAnswer);
    std::invoke(kActions.at(line.Word(1)), StandIn());
    session.Step(kFramesToAnswer);
}

const Command kAd("ad", [](Session& session, const Outline& line) {
    if (kActions.contains(line.Word(1))) return ActOnAd(session, line);
    // Checked before the lookup below, so a mistyped word fails with its name and changes no unit.
    if (!kChanges.contains(line.Word(1))) line.Fail("ads know nothing of '" + line.Word(1) + "'");
    const auto unit = line.Get<std::string>("unit");
    kChanges.at(line.Word(1))(unit.empty() ? StandIn().DefaultBehaviour() : StandIn().BehaviourOf(unit), line);
});

// Only asks and runs no frame. An `ad finish` or `ad close` on the next line does the waiting.
const Command kAskForVideo("ask-for-video",
                           [](Session&, const Outline&) { AdShowController::TryToShowRewardAd("script", {}, {}); });

// Truth values print as words, so a script compares them with `true` or `false`.
const Probe kVideoReady("video-ready", &AdShowController::IsVideoReady);
const Probe kInterstitialReady("interstitial-ready", &AdShowController::IsInterstitialReady);
const Probe kInterstitials("interstitials", &AdShowController::WatchedInterstitialAdCount);
const Probe kConsent("ad-consent", [] { return StandIn().HasUserConsent(); });

}  // namespace
}  // namespace nuvora
