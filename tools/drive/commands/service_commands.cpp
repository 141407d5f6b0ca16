// The local server and the reporting stand-ins.

#include <algorithm>

#include "drive/command.h"
#include "liveops/framework/service_time_controller.h"
#include "platform/data_folder.h"
#include "platform/host.h"
#include "platform/network.h"
#include "platform/settings.h"
#include "services/startup/sdk_helper.h"
#include "standins/attribution_stand_in.h"
#include "standins/logger_stand_in.h"
#include "standins/server/local_server.h"
#include "standins/server/mailbox.h"
#include "standins/server/server_state.h"

namespace nuvora {
namespace {

// ControlServer tries these verbs first, so its other branches see only words that are not in this
// map.
const std::map<std::string, ServerFault> kFaults = {{"up", ServerFault::None},
                                                    {"down", ServerFault::Down},
                                                    {"stall", ServerFault::Stall},
                                                    {"cut", ServerFault::Cut},
                                                    {"garbage", ServerFault::Garbage}};

/// It holds for this launch, which may be yet to come, and for the later ones.
void KeepSetting(Session& session, const std::string& key, const std::string& value) {
    // The circumstances go into the note that HandOver writes for the next launch, while
    // Settings::Set acts in the process that runs now. With one of the two left out, the value
    // would miss either the present launch or the later ones.
    session.circumstances.settings[key] = value;
    Settings::Set(key, value);
}

void WriteRemoteConfig(const Json& changes) {
    Files::Write(DataFolder::Path() / "server" / "remote_config.json", json::Dump(changes));
}

void ControlServer(Session& session, const Outline& line) {
    const std::string& verb = line.Word(1);
    if (const auto fault = kFaults.find(verb); fault != kFaults.end()) {
        // The setting holds the name of the enum value, not the script's verb, so the two can
        // differ.
        KeepSetting(session, "standins.server.fault", std::string(EnumName(fault->second)));
        // The network is told of every fault verb, not just of the stall: any other one passes
        // false here and so ends an earlier stall.
        Network::SetStalled(fault->second == ServerFault::Stall);
        // Without a running server the setting alone carries the fault, so the line also works
        // before the launch.
        if (LocalServer* server = Host::Find<LocalServer>()) server->SetFault(fault->second);
    } else if (verb == "wipe-users") {
        Host::Get<LocalServer>().Administer(&ServerState::WipeUsers);
    } else if (verb == "ahead") {
        // The setting is text for a whole number, so a fraction in the script is rounded first.
        KeepSetting(session, "standins.server.clock_offset", std::to_string(RoundToInt(NumberAt(line, 2))));
    } else {
        line.Fail("expected up, down, stall, cut, garbage, wipe-users or ahead");
    }
}

const Command kServer("server", ControlServer);

const Preparation kRemote("remote", [](const Outline& line) { WriteRemoteConfig(*line.Field("remote")); });

const Command kMail("mail", [](Session&, const Outline& line) {
    Host::Get<LocalServer>().Administer([&line](ServerState& state) { PostMail(state, line.As<OperatorMail>()); });
});

const Command kCampaign("campaign", [](Session& session, const Outline& line) {
    // The campaign is kept before the check for a launch, so a line ahead of the launch still
    // counts and merely has nothing to notify.
    KeepSetting(session, "standins.attribution.campaign", line.Word(1));
    if (!session.Launched()) return;
    dynamic_cast<AttributionStandIn&>(Host::Get<AttributionService>()).ChangeCampaign(line.Word(1));
    session.Step(2);
});

const std::deque<Journal::Entry>& SentEvents() {
    return dynamic_cast<LoggerStandIn&>(Host::Get<LoggerLibrary>()).Events().Entries();
}

/// Whether the event has the line's name and all of its fields, `times` apart.
bool Fits(const Journal::Entry& event, const Outline& line) {
    if (event.name != line.Word(1)) return false;
    const json::Tree parameters = json::Parse(event.data);
    bool fits = true;
    // Only the line's own fields are compared, as text. A field that the event lacks is a
    // mismatch, while further parameters of the event are ignored.
    json::ForEachMember(*line.fields, [&](const std::string& key, const Json& wanted) {
        const Json* sent = json::Member(*parameters, key);
        // The count belongs to the command and not to the event, so it matches whatever was sent.
        fits &= key == "times" || (sent && json::ToText(*sent) == json::ToText(wanted));
    });
    return fits;
}

const Command kExpectEvent("expect-event", [](Session&, const Outline& line) {
    const auto count = std::ranges::count_if(SentEvents(), [&line](const auto& event) { return Fits(event, line); });
    // With a count the match is exact, so times=0 demands that no such event was sent. Without
    // one, a single event is enough.
    if (line.Field("times") ? count == line.Get<int>("times") : count > 0) return;
    std::string sent;
    // The message lists the events of that name whatever their parameters, so a near miss can be
    // seen.
    for (const Journal::Entry& event : SentEvents()) {
        if (event.name == line.Word(1)) sent += "\n  " + event.data;
    }
    line.Fail(fmt::format("{} such events were sent; of that name there are:{}", count, sent));
});

const Command kEvents("events", [](Session&, const Outline&) {
    for (const Journal::Entry& event : SentEvents()) fmt::print("{} {}\n", event.name, event.data);
});

const Probe kLoggedIn("logged-in", SdkHelper::IsLogin);
const Probe kClockSynced("clock-synced", [] { return ServiceTimeController::Instance().IsFinishedSync(); });

}  // namespace
}  // namespace nuvora
