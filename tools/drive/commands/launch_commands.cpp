// Starting the game, and what happens to it from outside.

#include <set>

#include "drive/command.h"
#include "platform/network.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "platform/wall_clock.h"

namespace nuvora {
namespace {

// Launches the game under chosen circumstances and then plays the part of the device: clock,
// focus, pause, settings and network. Start fills the session's circumstances from the line,
// launches, runs the preparations that the remaining fields name, and finally waits for loading.
// The circumstances stay in the session, so a later launch begins from the values of the one
// before. The clock, away and start commands share one way of spelling a duration.
constexpr int kSecondsPerHour = 3600;

// The fields add up: days=1 hours=2 minutes=30 is 26 * 3600 + 1800 = 95400 seconds.
double Span(const Outline& line) {
    const double hours = line.Get<double>("days") * 24 + line.Get<double>("hours");
    return hours * kSecondsPerHour + line.Get<double>("minutes") * 60 + line.Get<double>("seconds");
}

int64_t InstantMs(const Outline& line, const std::string& text) {
    const auto instant = DateTime::Parse(text);
    if (!instant) line.Fail("expected a time such as \"2026-03-02 10:00\"");
    return instant->ToMs();
}

void ReadCircumstances(const Outline& line, Circumstances& given) {
    // The comparison adds 1 for a relaunch, so its random numbers differ from the previous run's
    // while staying repeatable: seed 7 is followed by 8, then 9. A seed given in the line is used
    // as it is.
    given.seed = line.Get("seed", given.seed + (line.Word(0) == "relaunch"));
    given.screen = line.Get("size", given.screen);
    given.scene = line.Get("scene", given.scene);
    // Zones may be fractions of an hour: 5.5 becomes 19800 seconds.
    if (line.Field("zone")) given.utcOffset = RoundToInt(line.Get<double>("zone") * kSecondsPerHour);
    if (line.Field("clock")) given.nowMs = InstantMs(line, line.Get<std::string>("clock"));
    // Comes after the clock field, so the duration counts from that instant if one is given and
    // otherwise from the time already held.
    given.nowMs += static_cast<int64_t>(Span(line) * 1000);
}

void Prepare(const Outline& line) {
    // These fields are not looked up as preparations. Any other field must be the name of a
    // registered one, so a misspelt field fails the line instead of being ignored.
    const std::set<std::string> own = {"seed", "size", "scene", "zone",    "clock",  "wait",
                                       "kill", "days", "hours", "minutes", "seconds"};
    json::ForEachMember(*line.fields, [&](const std::string& field, const Json&) {
        if (own.contains(field)) return;
        if (!Preparation::All().contains(field)) line.Fail("unknown field " + field);
        Preparation::All()[field](line);
    });
}

void Start(Session& session, const Outline& line) {
    if (session.Launched()) line.Fail("the game is running; use relaunch");
    ReadCircumstances(line, session.circumstances);
    session.Launch();
    // Must stand between launch and loading: preparations edit the save, and the game should find
    // their changes when it loads. With wait=false the script goes on while loading is still under
    // way.
    Prepare(line);
    if (line.Get("wait", true)) session.FinishLoading();
}

const Command kStart("start", Start);
const Command kRelaunch("relaunch", Start);

const Command kSetting("setting", [](Session& session, const Outline& line) {
    // Recorded in the circumstances as well as set in the running game.
    session.circumstances.settings[line.Word(1)] = line.Word(2);
    Settings::Set(line.Word(1), line.Word(2));
});

const Command kAllowError("allow-error", [](Session& session, const Outline& line) {
    session.circumstances.allowedErrors.push_back(line.Word(1));
});

const Command kClock("clock", [](Session& session, const Outline& line) {
    // The instant is optional. With only minutes=5 the clock moves on five minutes from where it
    // stands.
    if (line.words.size() > 1) WallClock::SetNowMs(InstantMs(line, line.Word(1)));
    WallClock::Advance(Span(line));
    session.Step();
});

const Command kAway("away", [](Session& session, const Outline& line) {
    // Focus goes before the pause and comes back after it, so the two states nest, and the time is
    // skipped while the game is paused.
    session.Send(FocusChanged{false});
    session.Send(PauseChanged{true});
    Time::Skip(Span(line));
    session.Send(PauseChanged{false});
    session.Send(FocusChanged{true});
});

bool Switch(const Outline& line) {
    if (line.Word(1) != "on" && line.Word(1) != "off") line.Fail("expected on or off");
    return line.Word(1) == "on";
}

const Command kFocus("focus", [](Session& session, const Outline& line) { session.Send(FocusChanged{Switch(line)}); });
const Command kPause("pause", [](Session& session, const Outline& line) { session.Send(PauseChanged{Switch(line)}); });

const Command kNetwork("network", [](Session&, const Outline& line) {
    // "on" lifts the override rather than forcing the network to be reachable; "off" forces it to
    // be unreachable.
    Network::OverrideReachable(Switch(line) ? std::nullopt : std::optional(false));
});

}  // namespace
}  // namespace nuvora
