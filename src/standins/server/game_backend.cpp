/*
 * Serves the time, the profiles, the live events and the bundles. Events are not stored with a
 * state: at each request the plans are read from their files, and the period is worked out from
 * the clock alone, so an edited file counts from the next request. Profiles are kept in the users
 * table and come back with the list of events. Bundles are plain files and go out without an
 * envelope.
 */
#include "standins/server/game_backend.h"

#include <algorithm>
#include <map>

#include "base/strings.h"
#include "platform/wall_clock.h"
#include "standins/server/accounts.h"
#include "standins/server/server_state.h"

namespace nuvora {
namespace {

namespace fs = std::filesystem;

constexpr double kMsPerHour = 3600'000;
// The cap keeps the arithmetic in range: 1e6 hours are 3.6e12 ms, and even three such spans added
// up are far below the limit of int64_t.
constexpr double kMaxHours = 1e6;

/// A file of the "events" folder. From `first_start` on, periods follow one another for ever:
/// play, then the summary, then a pause.
struct EventPlan {
    std::string event_id;
    std::string event_type;
    std::string first_start;
    double play_hours = 0;
    double summary_hours = 0;
    double pause_hours = 0;
    json::Tree event_config;
    json::Tree reward_config;
    NV_RECORD(EventPlan, event_id, event_type, first_start, play_hours, summary_hours, pause_hours, event_config,
              reward_config)
};

struct EventBody {
    std::string event_type;
    std::string event_status;
    std::string event_config;
    std::string reward_config;
    NV_RECORD(EventBody, event_type, event_status, event_config, reward_config)
};

// The times are in milliseconds, and period counts from 1.
struct ListedEvent {
    std::string event_id;
    int64_t period = 0;
    std::string status;
    int64_t start_timestamp = 0;
    int64_t end_timestamp = 0;
    int64_t cur_timestamp = 0;
    int64_t summary_start_timestamp = 0;
    int64_t summary_end_timestamp = 0;
    EventBody event_info;
    NV_RECORD(ListedEvent, event_id, period, status, start_timestamp, end_timestamp, cur_timestamp,
              summary_start_timestamp, summary_end_timestamp, event_info)
};

struct EventList {
    std::string user_id;
    json::Tree user_info;
    std::vector<ListedEvent> events;
    NV_RECORD(EventList, user_id, user_info, events)
};

struct ServerTime {
    int64_t server_timestamp = 0;
    NV_RECORD(ServerTime, server_timestamp)
};

// A negative length counts as 0, and 1.5 hours become 5,400,000 ms.
int64_t ToMs(double hours) { return std::llround(std::clamp(hours, 0.0, kMaxHours) * kMsPerHour); }

/// The client gets each configuration as JSON inside a string. A text in the file is sent as it is.
std::string Embedded(const json::Tree& config) {
    // A plan without this member gives an empty string. A text is taken out of its JSON quotes,
    // since dumping it would quote it twice.
    if (!config) return "";
    return json::IsText(*config) ? json::ToText(*config) : json::Dump(*config);
}

/// The period that is running. Nothing before the first and during a pause, because the game
/// would open an event that is merely announced.
std::optional<ListedEvent> CurrentPeriod(const EventPlan& plan, int64_t now) {
    const auto first = DateTime::Parse(plan.first_start);
    const int64_t play = ToMs(plan.play_hours);
    // A play time above 0 also keeps the cycle above 0, which the division below needs.
    if (!first || play == 0) throw std::runtime_error("event " + plan.event_id + " needs first_start and play_hours");
    // Needed before the division, which rounds towards zero and would put a time shortly before
    // the start into the first period.
    if (now < first->ToMs()) return std::nullopt;

    // Take 48 hours of play, 12 of summary and 12 of pause, a cycle of 72. At hour 150 two cycles
    // have passed, so period 3 runs from 144 to 192 and is ongoing. At hour 130 period 2 has
    // played from 72 to 120 and is in its summary until 132. At hour 135 it pauses, and nothing is
    // returned.
    const int64_t cycle = play + ToMs(plan.summary_hours) + ToMs(plan.pause_hours);
    const int64_t elapsedPeriods = (now - first->ToMs()) / cycle;
    const int64_t start = first->ToMs() + elapsedPeriods * cycle;
    const int64_t end = start + play;
    const int64_t summaryEnd = end + ToMs(plan.summary_hours);
    if (now >= summaryEnd) return std::nullopt;

    const std::string status = now < end ? "ongoing" : "summary";
    const EventBody body{plan.event_type, status, Embedded(plan.event_config), Embedded(plan.reward_config)};
    // The value `end` appears twice because the summary starts at the moment when play ends.
    return ListedEvent{plan.event_id, elapsedPeriods + 1, status, start, end, now, end, summaryEnd, body};
}

/// An operator's file takes the place of the shipped one of the same name.
std::map<fs::path, fs::path> EventFiles(const ServerFolders& folders) {
    std::map<fs::path, fs::path> files;
    // The shipped folder must come first: the later entry for a file name overwrites the earlier
    // one.
    for (const fs::path& folder : {folders.shipped, folders.home}) {
        std::error_code missing;
        // With the error code, a folder that does not exist counts as empty instead of throwing.
        for (const fs::path& path : fs::directory_iterator(folder / "events", missing)) {
            if (path.extension() == ".json") files[path.filename()] = path;
        }
    }
    return files;
}

Answer ListEvents(ServerState& state, const ServerRequest& request) {
    // The user comes from a header here, not from the path, so ForKnownUser does not fit and the
    // check is made by the query.
    const std::string userId = request.Header("User-Id");
    const auto rows = state.Store().Run("SELECT profile FROM users WHERE id = ?", {userId});
    if (rows.empty()) return Answer::UserNotFound();

    // Without this parameter all events are listed; otherwise the whole text must equal one event
    // id.
    const std::string only = request.Query("events");
    EventList list{userId, json::Parse(rows[0][0]), {}};
    for (const auto& [name, path] : EventFiles(state.Folders())) {
        const auto plan = ServerState::ReadFile<EventPlan>(path);
        if (!plan || (!only.empty() && only != plan->event_id)) continue;
        // A plan outside its play and summary times adds nothing, so the list may be empty.
        if (auto event = CurrentPeriod(*plan, state.NowMs())) list.events.push_back(std::move(*event));
    }
    return {.data = ToJsonText(list)};
}

ServerReply ServeBundle(const ServerState& state, const ServerRequest& request) {
    const std::string& version = request.captures[0];
    const std::string& name = request.captures[1];
    // Both names come from the request and become parts of a path, so they are checked before the
    // file is read.
    if (Files::IsPlainName(version) && Files::IsPlainName(name)) {
        // Bundles come from the operator's folder alone; there is no shipped copy to fall back on.
        if (auto bytes = Files::Read(state.Folders().home / "bundles" / version / name)) {
            return {200, std::move(*bytes), "application/octet-stream"};
        }
        // Until something is published, there is simply nothing newer than what the game has.
        if (name == "AssetBundleBuildInfo.json") return {200, R"({"Version":0,"Records":[]})"};
    }
    return {404, "no such bundle", "text/plain"};
}

}  // namespace

void AddGameBackendRoutes(Router& router, ServerState& state) {
    const auto time = [&state](const ServerRequest&, const Json&) {
        return Answer{.data = ToJsonText(ServerTime{state.NowMs()})};
    };
    const auto storeProfile = [&state](const ServerRequest& request, const Json& profile) {
        // The new profile replaces the old one whole; members that the request leaves out are
        // lost.
        state.Store().Run("UPDATE users SET profile = ? WHERE id = ?", {json::Dump(profile), request.captures[0]});
        return Answer();
    };
    const auto events = [&state](const ServerRequest& request, const Json&) { return ListEvents(state, request); };
    router.Add("GET", "/game-api/time", Enveloped(Protocol::V1, time));
    router.Add("POST", "/game-api/info/*", ForKnownUser(state, storeProfile));
    // V2 includes the User-Id header in the request id, and ListEvents takes the user from that
    // header.
    router.Add("GET", "/event-api/v2/events", Enveloped(Protocol::V2, events));
    router.Add("GET", "/bundles/*/*", std::bind_front(ServeBundle, std::cref(state)));
}

}  // namespace nuvora
