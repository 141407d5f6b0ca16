/*
 * Reduces an ad engine event to one flat AdFlow record and hands it to the behaviour tracker. A
 * telemetry event is looked up by name in a table first, and a name that isn't there goes no
 * further. For the rest, the event's fields are parsed from text, and a snapshot of the format's
 * pool adds the floor and the cache status. Phase changes skip the table and are sent directly.
 * Nothing is kept between calls, so a record shows the pool as it stands when the event is
 * handled.
 */
#include "ads/game/ad_flow_reporter.h"

#include <fmt/core.h>

#include <algorithm>

#include "ads/facade/max_adaptive_plugin.h"
#include "ads/pool/wire_text.h"
#include "base/strings.h"
#include "services/analytics/behavior_tracker_util.h"

namespace nuvora {
namespace {

using namespace Orvanta::AdEngine;

constexpr int kRevenueDecimals = 3;

// Both outcomes of a show become "complete", and only the record's result tells them apart.
// Translate compares against the names on the right, so renaming one there also affects the cache
// status.
const OrderedMap<std::string, std::string> TelemetryActionMap = {
    {"load_issued", "request"},   {"callback_accepted", "callback"}, {"show_attempt", "impression"},
    {"show_success", "complete"}, {"show_fail", "complete"},         {"config_applied", "config_applied"},
};

std::string TextOf(const TelemetryFields& fields, const std::string& key) {
    const TelemetryValue value = fields.ValueOr(key);
    return std::holds_alternative<std::monostate>(value) ? "" : ToText(value);
}

// Goes through text, so a number that arrives as a string is read as well; text that does not
// parse gives the fallback.
double NumberOf(const TelemetryFields& fields, const std::string& key, double fallback = 0) {
    return ParseDouble(TextOf(fields, key)).value_or(fallback);
}

// Failures are settled by name or type first, so a "result" field cannot turn them into a success.
// Without that field an event counts as a success; with it, " True " passes and "yes" does not.
bool ResultOf(const std::string& eventName, const TelemetryFields& fields) {
    if (eventName == "show_fail" || TextOf(fields, "type") == "load_failed") return false;
    return !fields.contains("result") || ToLower(Trim(TextOf(fields, "result"))) == "true";
}

/// Empty when the name is no format's, or its format has no pool.
PoolSnapshot SnapshotOf(std::string_view formatName) {
    for (const AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial}) {
        if (ToLower(formatName) != ToLower(EnumName(format))) continue;
        if (const auto pool = MaxAdaptivePlugin::Instance().GetPool(format)) return pool->GetSnapshot();
    }
    return {};
}

// A unit that the pool does not list gets 0, which is also the floor AdaptiveAdPool gives its
// default unit.
double FloorOf(const PoolSnapshot& pool, const std::string& adUnitId) {
    const auto unit = std::ranges::find(pool.Units, adUnitId, &UnitSnapshot::AdUnitId);
    return unit == pool.Units.end() ? 0 : unit->Floor;
}

void Send(const AdFlow& flow) {
    BehaviorTrackerUtil::Instance().AdFlowGroup(flow.action, flow.adType, flow.adUnit, flow.baseIndex, flow.phase,
                                                flow.result, flow.callbackTime, flow.floor, flow.perValue,
                                                flow.cacheStatus, flow.configSource);
}

}  // namespace

void AdFlowReporter::OnTelemetryEvent(const std::string& eventName, const Fields& fields) {
    if (const auto flow = Translate(eventName, fields)) Send(*flow);
}

// The pool also tracks "phase_changed" as telemetry, but that name is not in the table, so a
// change is sent once, from here.
void AdFlowReporter::OnPoolPhaseChanged(AdFormat format, PoolPhase, PoolPhase newPhase) {
    Send({.action = "phase_changed",
          .adType = std::string(EnumName(format)),
          .baseIndex = SnapshotOf(EnumName(format)).BaseIndex,
          .phase = std::string(EnumName(newPhase))});
}

std::optional<AdFlow> AdFlowReporter::Translate(const std::string& eventName, const Fields& fields) {
    const std::string* action = TelemetryActionMap.Find(eventName);
    if (!action) return std::nullopt;
    const std::string adType = TextOf(fields, "format"), adUnit = TextOf(fields, "ad_unit_id");
    const PoolSnapshot pool = SnapshotOf(adType);
    // The callback time falls back from callback_time_ms to latency_ms and then to 0.
    return AdFlow{
        .action = *action,
        .adType = adType,
        .adUnit = adUnit,
        .floor = FloorOf(pool, adUnit),
        .baseIndex = static_cast<int>(NumberOf(fields, "base_index", -1)),
        .phase = TextOf(fields, "phase"),
        .perValue = NumberOf(fields, "revenue"),
        .result = ResultOf(eventName, fields),
        .callbackTime = static_cast<int64_t>(NumberOf(fields, "callback_time_ms", NumberOf(fields, "latency_ms"))),
        .cacheStatus = *action == "impression" || *action == "complete" ? BuildCacheStatus(pool) : "",
        .configSource = TextOf(fields, "source")};
}

std::string AdFlowReporter::BuildCacheStatus(const PoolSnapshot& pool) {
    std::vector<std::string> entries;
    for (const UnitSnapshot& unit : pool.Units) {
        // One decimal is kept, so floors of 2.0 and 2.04 both read "2.0". A loading unit with a
        // floor of 2.5 and no cache gives "2.5:loading".
        const std::string name = unit.IsDefault ? "D" : fmt::format("{:.1f}", unit.Floor);
        entries.push_back(name + ":" +
                          (unit.HasCache ? Plexora::Adaptive::DecimalText(unit.CachedRevenue, kRevenueDecimals)
                                         : ToLower(EnumName(unit.State))));
    }
    return Join(entries, ", ");
}

}  // namespace nuvora
