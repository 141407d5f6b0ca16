/*
 * Turns each call into one journal entry, with the parameters of an event as members of a single
 * JSON object.
 */
#include "standins/ads/revenue_stand_ins.h"

namespace nuvora {

void FirebaseStandIn::LogEvent(const std::string& name, const Parameters& parameters) {
    const json::Tree data = json::Make();
    for (const auto& [key, value] : parameters) {
        Json& member = json::AddMember(*data, key);
        // The generic visitor lets ToJson be chosen by the type each parameter holds.
        std::visit([&member](const auto& held) { ToJson(member, held); }, value);
    }
    _calls.Record(name, data);
}

void MintegralStandIn::TrackCustom(const AdRevenue& revenue) { _calls.Record("TrackCustom", revenue); }

}  // namespace nuvora
