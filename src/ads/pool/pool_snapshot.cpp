/*
 * Builds the JSON text of a pool by filling format strings: one object for each unit, joined with
 * commas into the array of the outer object. Ids pass through EscapeJson, while schema names and
 * enumeration names go in as they are. The request sequence, the failed rounds and the unit now
 * loading are left out of the text.
 */
#include "ads/pool/pool_snapshot.h"

#include <fmt/core.h>

#include <algorithm>

#include "ads/pool/wire_text.h"
#include "base/strings.h"

// Written by hand, because the receiver expects its own spelling of numbers ("0", "1E-05").
namespace nuvora::Plexora::Adaptive {
namespace {

constexpr int kSchemaVersion = 2;

std::string SerializeUnit(const UnitSnapshot& unit) {
    // Doubled braces are fmt's spelling of a literal brace. A bool formats as true or false, so it
    // needs no quotes to be valid JSON.
    return fmt::format(R"({{"ad_unit_id":"{}","is_default":{},"state":"{}","floor":{},"revenue":{},"has_cache":{}}})",
                       EscapeJson(unit.AdUnitId), unit.IsDefault, EnumName(unit.State), RoundTripText(unit.Floor),
                       RoundTripText(unit.CachedRevenue), unit.HasCache);
}

}  // namespace

std::string SerializeSnapshot(const PoolSnapshot& snapshot, const std::string& paidUnitId) {
    std::vector<std::string> units;
    for (const UnitSnapshot& unit : snapshot.Units) units.push_back(SerializeUnit(unit));
    // Finds the first showing unit in list order. When none is showing, the id below becomes an
    // empty text rather than null.
    const auto showing = std::ranges::find(snapshot.Units, UnitState::Showing, &UnitSnapshot::State);
    return fmt::format(R"({{"schema_version":{},"format":"{}","phase":"{}","base_index":{},)"
                       R"("paid_unit_id":"{}","showing_unit_id":"{}","units":[{}]}})",
                       kSchemaVersion, EnumName(snapshot.Format), EnumName(snapshot.Phase), snapshot.BaseIndex,
                       EscapeJson(paidUnitId), showing == snapshot.Units.end() ? "" : EscapeJson(showing->AdUnitId),
                       Join(units, ","));
}

}  // namespace nuvora::Plexora::Adaptive
