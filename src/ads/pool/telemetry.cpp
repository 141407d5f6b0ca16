/*
 * Spells telemetry events as text for the log and hands them on to other sinks. A visitor turns
 * each typed field value into text, and the log sink joins the fields into one line. The
 * forwarding sink does no formatting and passes the typed fields on unchanged.
 */
#include "ads/pool/telemetry.h"

#include "ads/pool/wire_text.h"
#include "base/strings.h"
#include "platform/log.h"

namespace nuvora::Plexora::Adaptive {
namespace {

// std::visit needs an overload that accepts each alternative of TelemetryValue; the constrained
// template serves the enumerations.
struct TextForm {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(int64_t value) const { return std::to_string(value); }
    std::string operator()(double value) const { return RoundTripText(value); }
    std::string operator()(const std::string& value) const { return value; }
    std::string operator()(NamedEnum auto value) const {
        const std::string_view name = EnumName(value);
        // A value without a name is written as its number, so that it still shows in the log.
        return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
    }
};

}  // namespace

std::string ToText(const TelemetryValue& value) { return std::visit(TextForm{}, value); }

void EngineLogTelemetry::Track(const std::string& eventName, const TelemetryFields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : fields) pairs.push_back(key + "=" + ToText(value));
    // Gives "[MaxAdaptive] name {a=1, b=True}", or the name alone when there are no fields.
    Log::Info("[MaxAdaptive] {}{}", eventName, pairs.empty() ? "" : " {" + Join(pairs, ", ") + "}");
}

ForwardingTelemetry::ForwardingTelemetry(std::unique_ptr<IAdaptiveTelemetry> inner, Forward forward)
    : _inner(std::move(inner)), _forward(std::move(forward)) {}

void ForwardingTelemetry::Track(const std::string& eventName, const TelemetryFields& fields) {
    // The inner sink goes first, so an exception from it keeps the event from the callback.
    if (_inner) _inner->Track(eventName, fields);
    if (_forward) _forward(eventName, fields);
}

}  // namespace nuvora::Plexora::Adaptive
